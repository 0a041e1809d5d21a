// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Who practises: the pupils' panel worked on the record store. The store keeps the pupils, the
// chosen one and the rule for names; this only puts its answers into words for a child.

#include "platform/PupilPanel.h"
#include "records/RecordStore.h"

#include <functional>

namespace tallix::app {

// Why the store refused a change, in a child's words; empty when the change was made.
QString PupilChangeRefusal(records::PupilChange change);

// The panel's actions on `store`; `changed` runs after every change that was made.
platform::PupilActions PupilActionsOn(records::RecordStore& store, const std::function<void()>& changed);

} // namespace tallix::app
