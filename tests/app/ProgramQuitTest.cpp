// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// A logout or shutdown sends the running program SIGTERM (a terminal, SIGINT; a closed terminal,
// SIGHUP), at whatever moment the pupil happens to be in. The open mode must close as its back
// button would, so that what it keeps reaches the disk, and the program must end normally, soon and
// without asking anything, instead of being killed by the signal or crashing under a slide.

#include "drills/mixed/MixedDrillSettings.h"
#include "drills/vertical/VerticalSettings.h"
#include "shell/ScreenInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

namespace tallix {
namespace {

template <typename Bytes> std::vector<std::uint8_t> ToVector(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// What the mode writes for its default settings when it closes, and where; games keep nothing.
struct KeptFile
{
    const char* name = nullptr;
    std::vector<std::uint8_t> bytes;
};

KeptFile KeptFileOf(shell::Mode mode)
{
    if (mode == shell::Mode::MixedDrill)
        return {mixed::kMixedSettingsFileName,
                ToVector(mixed::EncodeMixedDrillSettings(mixed::MixedDrillSettings{}))};
    if (mode == shell::Mode::VerticalDrill)
        return {vertical::kVerticalSettingsFileName,
                ToVector(vertical::EncodeVerticalSettings(vertical::VerticalSettings{}))};
    return {};
}

const char* ModeName(shell::Mode mode)
{
    switch (mode) {
    case shell::Mode::MixedDrill:
        return "Mixed";
    case shell::Mode::CardGame:
        return "Cards";
    case shell::Mode::BlockGame:
        return "Blocks";
    case shell::Mode::VerticalDrill:
        return "Vertical";
    default:
        return "Chain";
    }
}

// One run of the whole program, driven by tallix_quit_child to a moment, then signalled.
class QuitChild
{
public:
    QuitChild(const QString& configHome, shell::Mode mode, const char* moment, bool diskFull = false)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (diskFull)
            environment.insert(QStringLiteral("TALLIX_QUIT_CHILD_DISK_FULL"), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        environment.insert(QStringLiteral("HOME"), configHome);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), configHome + QStringLiteral("/data"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tallix_quit_child"),
                        {QString::number(shell::ModeNumber(mode)), QString::fromLatin1(moment)});
    }

    // Waits for the child's "ready"; the sanitizer build starts slowly.
    bool WaitUntilReady()
    {
        if (!m_process.waitForStarted(10000))
            return false;
        while (!m_output.contains("ready\n") && m_process.state() == QProcess::Running) {
            if (!m_process.waitForReadyRead(60000))
                break;
            m_output += m_process.readAllStandardOutput();
        }
        return m_output.contains("ready\n");
    }

    bool Signal(int number) const { return ::kill(static_cast<pid_t>(m_process.processId()), number) == 0; }

    // True when the program ended normally with status 0.
    ::testing::AssertionResult EndsNormally()
    {
        if (!m_process.waitForFinished(60000))
            return ::testing::AssertionFailure() << "still running a minute after the signal";
        m_errors = m_process.readAllStandardError();
        if (m_process.exitStatus() != QProcess::NormalExit)
            return ::testing::AssertionFailure()
                   << "killed (a crash or the signal itself): " << m_errors.toStdString();
        if (m_process.exitCode() != 0)
            return ::testing::AssertionFailure() << "exit status " << m_process.exitCode();
        return ::testing::AssertionSuccess();
    }

    const QByteArray& Errors() const { return m_errors; }

private:
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
};

::testing::AssertionResult KeptWhatItShould(const QString& configHome, shell::Mode mode)
{
    const KeptFile kept = KeptFileOf(mode);
    if (kept.name == nullptr)
        return ::testing::AssertionSuccess();
    QFile saved(configHome + QStringLiteral("/tallix/") + QString::fromLatin1(kept.name));
    if (!saved.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << kept.name << " was not saved";
    const QByteArray bytes = saved.readAll();
    if (std::vector<std::uint8_t>(bytes.begin(), bytes.end()) != kept.bytes)
        return ::testing::AssertionFailure() << kept.name << " holds something else than the settings";
    return ::testing::AssertionSuccess();
}

constexpr shell::Mode kModes[] = {shell::Mode::MixedDrill, shell::Mode::CardGame, shell::Mode::BlockGame,
                                  shell::Mode::VerticalDrill, shell::Mode::ChainGame};

struct QuitCase
{
    shell::Mode mode;
    const char* moment;
    int signalNumber;
    int delayMs;             // after "ready", before the signal
    int secondSignalMs = -1; // a second signal this long after the first

    friend void PrintTo(const QuitCase& c, std::ostream* os)
    {
        *os << ModeName(c.mode) << ' ' << c.moment << " +" << c.delayMs << "ms";
    }
};

std::string CaseName(const QuitCase& c)
{
    std::string name = std::string(ModeName(c.mode)) + "_";
    for (const char* m = c.moment; *m != '\0'; ++m) {
        if (*m != '-')
            name += *m;
    }
    name += c.signalNumber == SIGTERM ? "_Term" : c.signalNumber == SIGINT ? "_Int" : "_Hup";
    name += "_" + std::to_string(c.delayMs) + "ms";
    if (c.secondSignalMs >= 0)
        name += "_Again" + std::to_string(c.secondSignalMs) + "ms";
    return name;
}

std::vector<QuitCase> QuitCases()
{
    std::vector<QuitCase> cases = {
        // The drills' settings dialog is up (a nested event loop).
        {shell::Mode::MixedDrill, "dialog", SIGTERM, 0},
        {shell::Mode::MixedDrill, "dialog", SIGINT, 0},
        {shell::Mode::VerticalDrill, "dialog", SIGTERM, 0},
        {shell::Mode::VerticalDrill, "dialog", SIGHUP, 0},
    };
    // Early, middle and late in a slide (one takes about half a second); and two signals close
    // together with the mode open.
    const int delays[] = {60, 250, 450};
    int turn = 0;
    for (const shell::Mode mode : kModes) {
        for (const char* moment : {"slide-in", "slide-out"})
            cases.push_back({mode, moment, turn % 2 == 0 ? SIGTERM : SIGINT, delays[turn++ % 3]});
        cases.push_back({mode, "open", SIGTERM, 0, 50 + 60 * (turn % 5)});
    }
    return cases;
}

class ProgramQuitTest : public ::testing::TestWithParam<QuitCase>
{
};

TEST_P(ProgramQuitTest, EndsNormallyAndKeepsWhatTheModeKeeps)
{
    const QuitCase& c = GetParam();
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QuitChild program(config.path(), c.mode, c.moment);
    ASSERT_TRUE(program.WaitUntilReady()) << "the program never reached the moment";
    if (std::string(c.moment) == "dialog") {
        const KeptFile kept = KeptFileOf(c.mode);
        EXPECT_FALSE(
            QFile::exists(config.path() + QStringLiteral("/tallix/") + QString::fromLatin1(kept.name)))
            << "nothing is saved before the drill closes";
    }

    QThread::msleep(static_cast<unsigned long>(c.delayMs));
    ASSERT_TRUE(program.Signal(c.signalNumber));
    if (c.secondSignalMs >= 0) {
        QThread::msleep(static_cast<unsigned long>(c.secondSignalMs));
        program.Signal(c.signalNumber); // the program may already have ended
    }
    EXPECT_TRUE(program.EndsNormally());
    EXPECT_TRUE(KeptWhatItShould(config.path(), c.mode));
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramQuitTest, ::testing::ValuesIn(QuitCases()),
                         [](const auto& tested) { return CaseName(tested.param); });

// The settings cannot be saved (the disk is full). Nobody is
// there to read a box once the program is told to end: the failure goes to standard error, and a
// failure the pupil was already told about is not told again.
TEST(ProgramQuitUnsaved, AFailedSaveNeverHoldsTheEndBack)
{
    for (const shell::Mode mode : {shell::Mode::MixedDrill, shell::Mode::VerticalDrill}) {
        for (const char* moment : {"open", "told"}) {
            SCOPED_TRACE(std::string(ModeName(mode)) + " " + moment);
            QTemporaryDir config;
            ASSERT_TRUE(config.isValid());
            QuitChild program(config.path(), mode, moment, true);
            ASSERT_TRUE(program.WaitUntilReady()) << "the program never reached the moment";
            ASSERT_TRUE(program.Signal(SIGTERM));
            EXPECT_TRUE(program.EndsNormally());
            const QString errors = QString::fromUtf8(program.Errors());
            const auto told = errors.count(QStringLiteral("题型设置没能保存"));
            EXPECT_EQ(told, std::string(moment) == "told" ? 0 : 1) << errors.toStdString();
        }
    }
}

} // namespace
} // namespace tallix
