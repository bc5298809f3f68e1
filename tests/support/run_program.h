#pragma once
// Runs the built program as a user's shell would, on the offscreen platform with today fixed, and gives
// back its exit status and what it wrote to standard error. For the command tests (QtCore only).
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

namespace climora::test {

struct ProgramRun {
    int status;  // -1 when it did not end normally
    std::string err;
};

inline ProgramRun run_climora(const QStringList& arguments, const char* today = "2013-01-04") {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CLIMORA_TODAY"), QString::fromLatin1(today));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CLIMORA_EXE), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

}  // namespace climora::test
