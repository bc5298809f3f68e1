#pragma once
// Runs the built program as a child process, as a user runs it, for the command tests. A run that
// crashes or does not end within a minute fails the test that made it, whatever that test checks next.
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace climora::test {

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not end by itself
    std::string out, err;
};

// What differs between runs: the environment's changes and what the child does before it starts.
struct RunSetting {
    std::vector<std::pair<QString, QString>> set_env;  // variables set for the child
    QStringList unset_env;                              // variables removed for the child
    std::function<void()> in_child;                     // run in the child before the program starts
    QString append_output_to;                           // standard output added to this file, as >> does
    QString program = QStringLiteral(CLIMORA_EXE);
};

inline ProgramRun run_program(const QStringList& arguments, const RunSetting& setting = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : setting.set_env) env.insert(name, value);
    for (const QString& name : setting.unset_env) env.remove(name);
    process.setProcessEnvironment(env);
    if (setting.in_child) process.setChildProcessModifier(setting.in_child);
    if (!setting.append_output_to.isEmpty()) process.setStandardOutputFile(setting.append_output_to, QIODevice::Append);
    process.start(setting.program, arguments);
    const bool finished = process.waitForFinished(60000);
    ProgramRun run;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    const std::string command = arguments.join(' ').toStdString();
    EXPECT_TRUE(finished) << "the program did not end: " << command;
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed: " << command << '\n' << run.err;
    if (finished && process.exitStatus() == QProcess::NormalExit) run.status = process.exitCode();
    return run;
}

// Settings the runs share: a headless display, and a fixed today.
inline RunSetting offscreen(const char* today = nullptr) {
    RunSetting setting;
    setting.set_env.emplace_back(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (today) setting.set_env.emplace_back(QStringLiteral("CLIMORA_TODAY"), QString::fromLatin1(today));
    return setting;
}

}  // namespace climora::test
