// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Between two exercises of either drill the keyboard reaches nothing that acts: during the pause
// after a right answer or a shown one, and once a set is over, the focus rests on the screen (or
// a read-only box), Space and Enter change nothing, and the focus is back in the entry as soon as
// the next exercise shows. A click on a row of the list selects it without scrolling sideways.

#include "drills/mixed/screen/MixedScreenFixture.h"
#include "drills/vertical/screen/VerticalScreenFixture.h"

#include <QScrollBar>

#include <functional>

namespace tallix::test {
namespace {

// Each drill's fixture with the moves the tests make in its own way.
class MixedPauseTest : public MixedScreenFixture
{
protected:
    void StartSetOf(int count)
    {
        m_screen->Settings().exerciseCount = count;
        StartSet();
    }
    QLineEdit* Entry() const { return m_screen->AnswerBox(); }
    // Writes the current row's answer with the keyboard; Enter is left to the test.
    void WriteRightAnswer() { QTest::keyClicks(Entry(), CurrentAnswer()); }
    // Showing the answer pauses whatever was written.
    void PrepareShownPause() {}
};

class VerticalPauseTest : public VerticalScreenFixture
{
protected:
    void StartSetOf(int count)
    {
        VerticalSettings settings = Only(true, false, false, false, false);
        settings.exerciseCount = count;
        OpenAndStart(settings);
    }
    QLineEdit* Entry() const { return m_screen->EntryBox(); }
    void WriteRightAnswer() { WorkWithKeypad(); }
    // A shown answer pauses only when the working was already right.
    void PrepareShownPause() { WorkWithKeypad(); }
};

template <typename Fixture> class DrillPauseTest : public Fixture
{
protected:
    // What the keyboard could change.
    struct Snapshot
    {
        drills::DrillState state;
        int row;
        int right;
        int wrong;
        qsizetype messages;
        bool operator==(const Snapshot&) const = default;
    };

    Snapshot Take() const
    {
        const auto& session = this->m_screen->Session();
        return {session.State(), session.CurrentRow(), session.Right(), session.Wrong(),
                this->m_messages.size()};
    }

    // Space and Enter, pressed as a pupil would, to whatever has the focus.
    void ExpectSpaceAndEnterDoNothing(const char* pause)
    {
        SCOPED_TRACE(pause);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const auto* box = qobject_cast<QLineEdit*>(focus);
        EXPECT_TRUE(focus == this->m_screen || (box != nullptr && box->isReadOnly()))
            << focus->metaObject()->className() << " " << focus->objectName().toStdString();
        const Snapshot before = Take();
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(this->m_host.SlidesOut(), 0) << key;
            EXPECT_TRUE(Take() == before) << key;
        }
    }

    void ExpectFocusInTheEntry() { EXPECT_EQ(QApplication::focusWidget(), this->Entry()); }
};

using Drills = ::testing::Types<MixedPauseTest, VerticalPauseTest>;
TYPED_TEST_SUITE(DrillPauseTest, Drills);

TYPED_TEST(DrillPauseTest, ThePausesBeforeTheNextExerciseTakeNoKeys)
{
    this->StartSetOf(3);
    struct Pause
    {
        const char* name;
        std::function<void()> make;
    };
    const Pause pauses[] = {
        {"right answer",
         [this] {
             this->WriteRightAnswer();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }},
        {"shown answer",
         [this] {
             this->PrepareShownPause();
             this->m_screen->Button(TestFixture::Screen::kShowAnswerId)->click();
         }},
    };
    for (int row = 0; row < 2; ++row) {
        pauses[row].make();
        ASSERT_TRUE(this->m_screen->IsAdvancePending()) << pauses[row].name;
        this->ExpectSpaceAndEnterDoNothing(pauses[row].name);
        this->m_screen->RunAdvance();
        EXPECT_EQ(this->m_screen->Session().CurrentRow(), row + 1);
        this->ExpectFocusInTheEntry();
    }
}

TYPED_TEST(DrillPauseTest, AFinishedSetTakesNoKeysUntilItIsDoneAgain)
{
    this->StartSetOf(1);
    this->WriteRightAnswer();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    this->m_screen->RunAdvance();
    ASSERT_EQ(this->m_screen->Session().State(), drills::DrillState::Finished);
    this->ExpectSpaceAndEnterDoNothing("finished by the last answer");

    this->m_screen->Button(TestFixture::Screen::kStartId)->click(); // do again
    this->ExpectFocusInTheEntry();
    this->m_screen->Button(TestFixture::Screen::kStartId)->click(); // end
    ASSERT_EQ(this->m_screen->Session().State(), drills::DrillState::Finished);
    this->ExpectSpaceAndEnterDoNothing("ended");
}

using MixedPreparingPauseTest = DrillPauseTest<MixedPauseTest>;

TEST_F(MixedPreparingPauseTest, WhileASetIsBeingMadeNoKeysAreTaken)
{
    MixedDrillSettings& s = m_screen->Settings();
    s.exerciseCount = 100;
    s.stepCount = 100;
    s.maxBracketDepth = 0;
    s.allowAdd = s.allowMultiply = 0;
    m_screen->SetPrepareWait(std::chrono::milliseconds(0)); // the preparing state at once
    Button(MixedDrillScreen::kStartId)->click();
    ASSERT_TRUE(m_screen->IsPreparing());
    ExpectSpaceAndEnterDoNothing("preparing");
    QTRY_VERIFY_WITH_TIMEOUT(!m_screen->IsPreparing(), 20000);
    EXPECT_EQ(m_screen->Session().RowCount(), 100);
    ExpectFocusInTheEntry();
}

using VerticalHeldFocusTest = DrillPauseTest<VerticalPauseTest>;

TEST_F(VerticalHeldFocusTest, AShownRowHoldsTheFocusUntilTheNextRowIsChosen)
{
    StartSetOf(3);
    Button(VerticalDrillScreen::kShowAnswerId)->click();
    ASSERT_FALSE(m_screen->IsAdvancePending()); // a revealed row waits for the pupil to move on
    // Without its entry box the row leaves the focus with the screen, not with a button.
    EXPECT_EQ(QApplication::focusWidget(), m_screen);
    const Snapshot before = Take();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(m_host.SlidesOut(), 0);
    EXPECT_TRUE(Take() == before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(m_screen->Session().CurrentRow(), 1);
    ExpectFocusInTheEntry();
}

TYPED_TEST(DrillPauseTest, AClickOnARowSelectsItWithoutScrollingSideways)
{
    this->StartSetOf(3);
    platform::ReportList* list = this->m_screen->List();
    QScrollBar* across = list->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0); // the exercise column is wider than the list
    ASSERT_EQ(across->value(), 0);
    const QRect cell = list->visualRect(list->model()->index(2, drills::DrillScreen::kTextColumn));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // A list brings a clicked cell into view only once it is sure that no double click follows.
    QTest::qWait(QApplication::doubleClickInterval() + 250);
    EXPECT_EQ(list->SelectedRow(), 2);
    EXPECT_EQ(this->m_screen->Session().CurrentRow(), 2);
    EXPECT_EQ(across->value(), 0);
    // The mark and number columns are still in view.
    EXPECT_GE(list->columnViewportPosition(drills::DrillScreen::kMarkColumn), 0);
}

} // namespace
} // namespace tallix::test
