// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The print-sheet button of both drill screens, worked through the real widgets with the dialogs
// answered: the sheet it writes or prints, read back with poppler's pdftotext and pdfinfo, and
// when the button is there at all.

#include "drills/common/screen/WorksheetDialog.h"
#include "drills/mixed/screen/MixedScreenFixture.h"
#include "drills/vertical/screen/VerticalScreenFixture.h"
#include "platform/worksheet/SheetTargets.h"
#include "platform/worksheet/WorksheetPdf.h"
#include "worksheet/WorksheetExercises.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>

#include <chrono>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace tallix::test {
namespace {

using drills::DrillScreen;
using drills::SheetTarget;
using drills::WorksheetDialog;

std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

std::string PdfText(const QString& path)
{
    return Output("pdftotext -layout '" + path.toStdString() + "' -");
}

int PdfPages(const QString& path)
{
    const std::string info = Output("pdfinfo '" + path.toStdString() + "'");
    std::smatch match;
    return std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(match[1]) : -1;
}

// How often each exercise number "N. " stands in the text, at a line's start or after a wide gap.
std::map<int, int> ExerciseNumbers(const std::string& text)
{
    std::map<int, int> numbers;
    const std::regex label("(^\\s*|\\s{2,})(\\d+)\\. ");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), label); it != std::sregex_iterator();
             ++it)
            ++numbers[std::stoi((*it)[2])];
    }
    return numbers;
}

// Each drill's fixture, open in the ready state, with what its sheets are made from.
class MixedSheetTest : public MixedScreenFixture
{
protected:
    void OpenReady() {}
    // Shown as being prepared first, however quickly the set is made.
    void StartDefaultSet()
    {
        m_screen->SetPrepareWait(std::chrono::milliseconds(0));
        StartSet();
    }
    void WaitForSet()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_screen->IsPreparing(); }, 60000));
    }
    worksheet::Sheet ExpectedSheet(int count, const worksheet::SheetRequest& request)
    {
        return worksheet::MixedDrillSheet(m_screen->Settings(), count, request, platform::SheetTextMeasure());
    }
    static constexpr std::u16string_view kTitle = worksheet::kMixedSheetTitle;
};

class VerticalSheetTest : public VerticalScreenFixture
{
protected:
    void OpenReady() { Open(); }
    void StartDefaultSet() { ClickStart(); }
    void WaitForSet() {}
    worksheet::Sheet ExpectedSheet(int count, const worksheet::SheetRequest& request)
    {
        return worksheet::VerticalDrillSheet(m_screen->Settings(), count, request,
                                             platform::SheetTextMeasure());
    }
    static constexpr std::u16string_view kTitle = worksheet::kVerticalSheetTitle;
};

template <typename Fixture> class DrillWorksheetTest : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        platform::SetSheetDialogResponder({
            [this](const QString& suggested) {
                m_suggested = suggested;
                return m_chosenPath;
            },
            [this](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(m_chosenPath);
                return true;
            },
        });
        WorksheetDialog::SetResponder([this](WorksheetDialog& dialog) {
            ++m_sheetDialogs;
            if (m_sheetAction)
                m_sheetAction(dialog);
            else
                dialog.CancelButton()->click();
        });
        this->OpenReady();
    }

    void TearDown() override
    {
        WorksheetDialog::SetResponder({});
        platform::SetSheetDialogResponder({});
        Fixture::TearDown();
    }

    platform::SkinButton* PrintButton() const { return this->m_screen->Button(DrillScreen::kPrintSheetId); }

    // Clicks the button and waits for the sheet the dialogs asked for.
    void PrintAndWait()
    {
        PrintButton()->click();
        // Only the window's thread takes the sheet back, so it is still being made here.
        ASSERT_TRUE(this->m_screen->SheetJob().IsRunning());
        EXPECT_FALSE(PrintButton()->isEnabled()) << "no second sheet while one is being made";
        ASSERT_TRUE(this->m_screen->SheetJob().WaitUntilDone(std::chrono::minutes(2)));
        EXPECT_FALSE(this->m_screen->SheetJob().IsRunning());
        EXPECT_TRUE(PrintButton()->isEnabled());
    }

    QString Path(const QString& name) const { return QDir(m_folder.path()).filePath(name); }

    QTemporaryDir m_folder;
    QString m_chosenPath;
    QString m_suggested;
    int m_sheetDialogs = 0;
    std::function<void(WorksheetDialog&)> m_sheetAction;
};

using Screens = ::testing::Types<MixedSheetTest, VerticalSheetTest>;
TYPED_TEST_SUITE(DrillWorksheetTest, Screens);

TYPED_TEST(DrillWorksheetTest, DialogStartsAtTheDrillsCountAndTitleWithTheKey)
{
    const auto DefaultTitle = [] { return QString::fromStdU16String(std::u16string(TypeParam::kTitle)); };
    this->m_sheetAction = [&DefaultTitle](WorksheetDialog& dialog) {
        const drills::WorksheetChoice choice = dialog.Choice();
        EXPECT_EQ(choice.count, 10);
        EXPECT_EQ(dialog.CountSlider()->minimum(), 1);
        EXPECT_EQ(dialog.CountSlider()->maximum(), 100);
        EXPECT_EQ(choice.title, DefaultTitle());
        EXPECT_TRUE(choice.key);
        EXPECT_EQ(choice.target, SheetTarget::PdfFile);
        // An emptied title prints the drill's own.
        dialog.TitleBox()->clear();
        EXPECT_EQ(dialog.Choice().title, DefaultTitle());
        dialog.CancelButton()->click();
    };
    this->PrintButton()->click();
    EXPECT_EQ(this->m_sheetDialogs, 1);
    EXPECT_TRUE(this->m_suggested.isEmpty()) << "a cancelled dialog asks for no file";
    EXPECT_FALSE(this->m_screen->SheetJob().IsRunning());
}

// The sheet the dialog asked for, saved or printed to a printer set to PDF output, is the one the
// shared layout makes from the drill's settings for the same seed: its count, its title, no key.
TYPED_TEST(DrillWorksheetTest, WritesTheChosenSheetSavedOrPrinted)
{
    for (const SheetTarget target : {SheetTarget::PdfFile, SheetTarget::Printer}) {
        SCOPED_TRACE(target == SheetTarget::PdfFile ? "saved" : "printed");
        this->m_chosenPath = this->Path(target == SheetTarget::PdfFile ? "saved.pdf" : "printed.pdf");
        this->m_sheetAction = [target](WorksheetDialog& dialog) {
            dialog.CountSlider()->setValue(7);
            dialog.TitleBox()->setText(QStringLiteral("周末练习"));
            dialog.KeyBox()->click();
            (target == SheetTarget::Printer ? dialog.PrintButton() : dialog.PdfButton())->click();
            dialog.OkButton()->click();
        };
        this->PrintAndWait();
        ASSERT_TRUE(QFileInfo::exists(this->m_chosenPath));
        // The teacher is told once that the sheet is ready, and where it went: this printer prints
        // to a file, as the print dialog's "print to file" does.
        EXPECT_EQ(this->m_messages, QStringList{QStringLiteral("练习纸已保存到\n") +
                                                QDir::toNativeSeparators(this->m_chosenPath)});
        EXPECT_EQ(this->m_captions, QStringList{QStringLiteral("打印练习纸")});
        this->m_messages.clear();
        this->m_captions.clear();

        const std::string text = PdfText(this->m_chosenPath);
        EXPECT_NE(text.find("周末练习"), std::string::npos);
        EXPECT_EQ(text.find("（答案）"), std::string::npos);
        EXPECT_NE(text.find("种子 " + std::to_string(this->m_seed)), std::string::npos);
        std::map<int, int> expectedNumbers;
        for (int n = 1; n <= 7; ++n)
            expectedNumbers[n] = 1;
        EXPECT_EQ(ExerciseNumbers(text), expectedNumbers);

        const QString expectedPath = this->Path("expected.pdf");
        const worksheet::Sheet expected = this->ExpectedSheet(7, {u"周末练习", this->m_seed, false});
        ASSERT_TRUE(platform::WriteSheetPdf(expected, expectedPath, QStringLiteral("周末练习"), nullptr));
        EXPECT_EQ(text, PdfText(expectedPath));
        EXPECT_EQ(PdfPages(this->m_chosenPath), PdfPages(expectedPath));
    }
    const QString suggestedName =
        QStringLiteral("练习纸-%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(QFileInfo(this->m_suggested).fileName(), suggestedName);
}

TYPED_TEST(DrillWorksheetTest, GoneWhileASetRunsAndBackWhenItEnds)
{
    EXPECT_TRUE(this->PrintButton()->isEnabled());
    EXPECT_FALSE(this->PrintButton()->isHidden());
    this->StartDefaultSet();
    EXPECT_FALSE(this->PrintButton()->isEnabled());
    EXPECT_TRUE(this->PrintButton()->isHidden());
    this->WaitForSet();
    EXPECT_FALSE(this->PrintButton()->isEnabled());
    EXPECT_TRUE(this->PrintButton()->isHidden());
    this->m_screen->OnPrintSheet();
    EXPECT_EQ(this->m_sheetDialogs, 0) << "no sheet, and so no key, in the middle of a set";
    this->ClickStart(); // 结束
    EXPECT_TRUE(this->PrintButton()->isEnabled());
    EXPECT_FALSE(this->PrintButton()->isHidden());
    this->PrintButton()->click();
    EXPECT_EQ(this->m_sheetDialogs, 1);
}

TYPED_TEST(DrillWorksheetTest, AFileThatCannotBeWrittenIsToldAndLeavesNothing)
{
    this->m_chosenPath = this->Path("missing/sheet.pdf");
    this->m_sheetAction = [](WorksheetDialog& dialog) { dialog.OkButton()->click(); };
    this->PrintAndWait();
    ASSERT_EQ(this->m_messages.size(), 1);
    EXPECT_TRUE(this->m_messages[0].contains(QStringLiteral("练习纸没有保存到")));
    EXPECT_TRUE(this->m_messages[0].contains(QDir::toNativeSeparators(this->m_chosenPath)));
    EXPECT_EQ(this->m_captions[0], QStringLiteral("打印练习纸"));
    EXPECT_TRUE(QDir(this->m_folder.path()).isEmpty());
}

} // namespace
} // namespace tallix::test
