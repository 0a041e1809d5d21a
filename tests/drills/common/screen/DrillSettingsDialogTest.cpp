// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// What both settings dialogs do alike, run on each: the last ticked operation cannot be cleared
// and the dialog says why, and OK stores the operations as they are ticked.

#include "drills/mixed/screen/MixedSettingsDialog.h"
#include "drills/vertical/screen/VerticalSettingsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace tallix::test {
namespace {

// Each dialog's operation boxes in one order and the record's switches in the same order.
struct MixedDialog
{
    using Dialog = mixed::MixedSettingsDialog;
    using Settings = mixed::MixedDrillSettings;
    static std::vector<int> OperationBoxes()
    {
        return {Dialog::kAddBox, Dialog::kSubtractBox, Dialog::kMultiplyBox, Dialog::kDivideBox};
    }
    static std::vector<int> Switches(const Settings& s)
    {
        return {s.allowAdd, s.allowSubtract, s.allowMultiply, s.allowDivide};
    }
};

struct VerticalDialog
{
    using Dialog = vertical::VerticalSettingsDialog;
    using Settings = vertical::VerticalSettings;
    static std::vector<int> OperationBoxes()
    {
        return {Dialog::kAddBox, Dialog::kSubtractBox, Dialog::kMultiplyBox, Dialog::kDivideBox,
                Dialog::kChainBox};
    }
    static std::vector<int> Switches(const Settings& s)
    {
        return {s.enableAdd, s.enableSub, s.enableMul, s.enableDiv, s.enableChain};
    }
};

template <typename Traits> class DrillSettingsDialogTest : public ::testing::Test
{
};

using Dialogs = ::testing::Types<MixedDialog, VerticalDialog>;
TYPED_TEST_SUITE(DrillSettingsDialogTest, Dialogs);

TYPED_TEST(DrillSettingsDialogTest, TheLastTickedOperationCannotBeCleared)
{
    typename TypeParam::Settings settings;
    typename TypeParam::Dialog dialog(settings, nullptr);
    const std::vector<int> ids = TypeParam::OperationBoxes();
    const std::size_t last = ids.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        dialog.CheckBox(ids[i])->click();
        EXPECT_FALSE(dialog.CheckBox(ids[i])->isChecked()) << i;
    }
    QLabel* note = dialog.RefusalNote();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("至少选一种运算"));
    EXPECT_FALSE(note->isVisibleTo(&dialog));
    dialog.CheckBox(ids[last])->click();
    EXPECT_TRUE(dialog.CheckBox(ids[last])->isChecked());
    // The refusal says why, inside the dialog and clear of every check box.
    EXPECT_TRUE(note->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.rect().contains(note->geometry()));
    for (const int id : ids)
        EXPECT_FALSE(note->geometry().intersects(dialog.CheckBox(id)->geometry())) << id;
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    std::vector<int> only(ids.size(), 0);
    only[last] = 1;
    EXPECT_EQ(TypeParam::Switches(settings), only);

    // Another box can be ticked, after which the last one can go.
    dialog.CheckBox(ids[1])->click();
    EXPECT_FALSE(note->isVisibleTo(&dialog));
    dialog.CheckBox(ids[last])->click();
    EXPECT_FALSE(dialog.CheckBox(ids[last])->isChecked());
    EXPECT_TRUE(dialog.CheckBox(ids[1])->isChecked());
    dialog.OkButton()->click();
    std::vector<int> second(ids.size(), 0);
    second[1] = 1;
    EXPECT_EQ(TypeParam::Switches(settings), second);
}

} // namespace
} // namespace tallix::test
