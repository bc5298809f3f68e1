#include "qt/image_canvas.h"

#include <sys/mman.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace climora {
namespace {

struct MappedPixels {
    void* address;
    std::size_t bytes;
};

constexpr std::size_t huge_page = std::size_t{2} << 20;

// Anonymous memory of at least `bytes`, starting on a 2 MiB boundary and asked for as transparent huge
// pages. A picture-sized image is touched first by its fill, and on a virtual machine a fault and a table
// walk per 4 KiB page cost more than drawing the whole plot; a few huge pages make filling, drawing and
// encoding a picture several times cheaper. Where the system gives no huge pages the memory is plain pages.
MappedPixels huge_page_memory(std::size_t bytes) {
    const std::size_t length = (bytes + huge_page - 1) / huge_page * huge_page;
    void* raw = ::mmap(nullptr, length + huge_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return {nullptr, 0};
    // Keeps only the aligned part: what lies before and after it goes back at once.
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + huge_page - 1) & ~(huge_page - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    if (const std::size_t tail = start + huge_page - aligned; tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + length), tail);
    void* address = reinterpret_cast<void*>(aligned);
    ::madvise(address, length, MADV_HUGEPAGE);  // a hint: refused, the pages are simply small
    return {address, length};
}

// An RGB32 image in huge-page memory, unmapped when the last copy of the image goes.
QImage mapped_image(QSize size) {
    const qsizetype bytes_per_line = size.width() * qsizetype{4};
    const MappedPixels pixels = huge_page_memory(static_cast<std::size_t>(bytes_per_line * size.height()));
    if (!pixels.address) return QImage(size, QImage::Format_RGB32);
    const auto unmap = [](void* info) {
        const auto* mapped = static_cast<MappedPixels*>(info);
        ::munmap(mapped->address, mapped->bytes);
        delete mapped;
    };
    return QImage(static_cast<uchar*>(pixels.address), size.width(), size.height(), bytes_per_line,
                  QImage::Format_RGB32, unmap, new MappedPixels{pixels});
}

QSize image_size(QSizeF client_px, double dpr) {
    // A pixel to spare beyond either far edge, so x 639 and y 349 fall inside the image.
    return {static_cast<int>(std::ceil(client_px.width() * dpr)) + 1,
            static_cast<int>(std::ceil(client_px.height() * dpr)) + 1};
}

}  // namespace

ImageCanvas::ImageCanvas(QSizeF client_px, double dpr, double dpi)
    : PainterCanvas(client_px, dpr, dpi), size_px_(image_size(client_px, dpr)), blank_colour_(background()) {}

QImage& ImageCanvas::pixels() const {
    if (image_.isNull()) {
        image_ = mapped_image(size_px_);
        image_.fill(to_qcolor(blank_colour_));
    }
    return image_;
}

const QImage& ImageCanvas::image() const {
    finish_painting();
    return pixels();
}

void ImageCanvas::cover(QSizeF client_px) {
    const QSize wanted = image_size(client_px, device_pixel_ratio());
    if (wanted.width() <= size_px_.width() && wanted.height() <= size_px_.height()) return;
    size_px_ = size_px_.expandedTo(wanted);
    if (is_blank()) return;
    finish_painting();
    QImage bigger = mapped_image(size_px_);
    bigger.fill(to_qcolor(background()));
    QPainter p(&bigger);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = std::move(bigger);
}

Rgb ImageCanvas::pixel_at(double x, double y) const {
    if (is_blank()) return blank_colour_;
    finish_painting();
    const QPointF d = to_device(x, y);
    const int px = std::clamp(static_cast<int>(std::floor(d.x())), 0, image_.width() - 1);
    const int py = std::clamp(static_cast<int>(std::floor(d.y())), 0, image_.height() - 1);
    const QRgb c = image_.pixel(px, py);
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

void ImageCanvas::clear() {
    finish_painting();
    if (is_blank()) blank_colour_ = background();
    else image_.fill(to_qcolor(background()));
    move_to(0, 0);
}

void ImageCanvas::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    // Filling a blank canvas with its own colour changes no pixel.
    if (filled && is_blank() && colour == blank_colour_) {
        move_to(x2, y2);
        return;
    }
    PainterCanvas::box(x1, y1, x2, y2, colour, filled);
}

}  // namespace climora
