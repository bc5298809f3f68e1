#pragma once
// The hourglass while a file is read or written or a page printed; the arrow comes back however the
// work ends.
#include <QApplication>

namespace climora {

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace climora
