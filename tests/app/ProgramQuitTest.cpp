// A logout or shutdown sends the running program SIGTERM (a terminal, SIGINT). The open drill
// must close as its back button would, so that its settings reach the disk, and the program must
// end normally instead of being killed by the signal.

#include "drills/mixed/MixedDrillSettings.h"
#include "drills/vertical/VerticalSettings.h"
#include "shell/ScreenInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <vector>

namespace tallix {
namespace {

struct QuitCase
{
    const char* name;
    int mode;
    const char* settingsFile;
    int signalNumber;
    std::vector<std::uint8_t> savedBytes; // what the drill writes for its default settings

    friend void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }
};

template <typename Bytes> std::vector<std::uint8_t> ToVector(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

std::vector<QuitCase> QuitCases()
{
    const auto mixedDefaults = ToVector(mixed::EncodeMixedDrillSettings(mixed::MixedDrillSettings{}));
    const auto verticalDefaults = ToVector(vertical::EncodeVerticalSettings(vertical::VerticalSettings{}));
    return {
        {"MixedTerm", shell::kModeMixedDrill, mixed::kMixedSettingsFileName, SIGTERM, mixedDefaults},
        {"MixedInt", shell::kModeMixedDrill, mixed::kMixedSettingsFileName, SIGINT, mixedDefaults},
        {"VerticalTerm", shell::kModeVerticalDrill, vertical::kVerticalSettingsFileName, SIGTERM,
         verticalDefaults},
    };
}

class ProgramQuitTest : public ::testing::TestWithParam<QuitCase>
{
};

TEST_P(ProgramQuitTest, TheOpenDrillSavesAndTheProgramEndsNormally)
{
    const QuitCase& c = GetParam();
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tallix_quit_child"),
                  {QString::number(c.mode)});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();

    // The sanitizer build starts slowly.
    QByteArray output;
    while (!output.contains("ready\n") && program.state() == QProcess::Running) {
        if (!program.waitForReadyRead(60000))
            break;
        output += program.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("ready\n")) << "the drill's settings dialog never showed";
    const QString settingsPath =
        config.path() + QStringLiteral("/tallix/") + QString::fromLatin1(c.settingsFile);
    EXPECT_FALSE(QFile::exists(settingsPath)) << "nothing is saved before the drill closes";

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), c.signalNumber), 0);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "killed by the signal instead of ending";
    EXPECT_EQ(program.exitCode(), 0);

    QFile saved(settingsPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "the drill's settings were not saved";
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), c.savedBytes);
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramQuitTest, ::testing::ValuesIn(QuitCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallix
