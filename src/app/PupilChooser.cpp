// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/PupilChooser.h"

namespace tallix::app {

namespace {

std::string Utf8(const QString& text)
{
    // toStdString encodes as UTF-8, as QString::fromStdString decodes on the way back.
    return text.toStdString();
}

} // namespace

QString PupilChangeRefusal(records::PupilChange change)
{
    // Done maps to an empty string, which callers can test for success; each refusal gets its own
    // message.
    switch (change) {
    case records::PupilChange::Done:
        return {};
    case records::PupilChange::InvalidName:
        return QStringLiteral("名字要1到12个字：汉字、字母或数字");
    case records::PupilChange::NameTaken:
        return QStringLiteral("已经有这个名字了");
    case records::PupilChange::NoSuchPupil:
        return QStringLiteral("没有这个名字了");
    case records::PupilChange::Failed:
        break;
    }
    // Failed, and any value outside the listed cases, falls through to the general message.
    return QStringLiteral("成绩记录现在打不开，请过一会儿再试");
}

platform::PupilActions PupilActionsOn(records::RecordStore& store, const std::function<void()>& changed)
{
    // Every change reports through `changed` when it was made, so that the chip follows at once.
    const auto made = [changed](records::PupilChange change) {
        // changed runs only after a successful change and only if it is set; the refusal text is
        // returned either way.
        if (change == records::PupilChange::Done && changed)
            changed();
        return PupilChangeRefusal(change);
    };
    platform::PupilActions actions;
    // The lambdas capture the store by reference, so the store must outlive the returned actions.
    actions.pupils = [&store] {
        QStringList names;
        // The names come in the order that Pupils() returns them.
        for (const records::Pupil& pupil : store.Pupils())
            names << QString::fromStdString(pupil.name);
        return names;
    };
    actions.chosen = [&store] { return QString::fromStdString(store.ChosenPupil()); };
    actions.choose = [&store, made](const QString& name) { return made(store.ChoosePupil(Utf8(name))); };
    actions.add = [&store, made](const QString& name) { return made(store.AddPupil(Utf8(name))); };
    actions.rename = [&store, made](const QString& from, const QString& to) {
        return made(store.RenamePupil(Utf8(from), Utf8(to)));
    };
    actions.remove = [&store, made](const QString& name) { return made(store.RemovePupil(Utf8(name))); };
    return actions;
}

} // namespace tallix::app
