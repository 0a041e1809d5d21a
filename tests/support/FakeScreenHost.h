// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A host for one mode screen without the frame or the menu: the screen is placed on its parent at
// once instead of sliding, sounds are recorded instead of played, pauses are instant (the test
// main says so), the random source has a fixed seed and records are kept in a FakeRecordStore. Key presses
// aimed at the screen pass its PreTranslateKey first, as the frame makes them. Screen suites open their
// screen with Open<Screen>() and may look at what the screen asked of its host.

#include "common/RandomSource.h"
#include "platform/DisplayScale.h"
#include "platform/PauseHelper.h"
#include "platform/SoundPlayer.h"
#include "shell/ModeScreen.h"
#include "shell/ScreenHost.h"
#include "support/FakeRecordStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace tallix::test {

class FakeScreenHost : public shell::ScreenHost
{
public:
    FakeScreenHost()
    {
        m_parent.resize(platform::ToLogical(QSize(981, 699)));
        m_parent.show();
        m_sounds.SetOutputEnabled(false);
        m_sounds.SetObserver([this](const QString& name) { m_played << name; });
        QCoreApplication::instance()->installEventFilter(&m_keys);
    }

    ~FakeScreenHost() override
    {
        QCoreApplication::instance()->removeEventFilter(&m_keys);
        delete m_screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Constructs and creates a screen as the menu would; it has "slid in" when this returns.
    template <typename Screen> Screen* Open()
    {
        auto* screen = new Screen(*this);
        m_screen = screen;
        m_keys.screen = screen;
        screen->Create();
        return screen;
    }

    QWidget* ScreenParent() override { return &m_parent; }
    void SlideIn(shell::ModeScreen& screen) override
    {
        ++m_slidesIn;
        screen.setGeometry(QRect(QPoint(0, 0), platform::ToLogical(QSize(981, 699))));
        screen.show();
        screen.raise();
        screen.activateWindow();
        screen.setFocus();
    }
    void SlideOut(shell::ModeScreen&) override { ++m_slidesOut; }
    void ScreenClosed(shell::ModeScreen&) override { ++m_closed; }
    platform::SoundPlayer& Sounds() override { return m_sounds; }
    platform::PauseHelper& Pauser() override { return m_pause; }
    RandomSource& Random() override { return m_random; }
    records::RecordStore& Records() override { return m_records; }
    records::DeliveryStatus Delivery() override { return m_delivery; }
    std::optional<shell::ClassServer> ClassServerConfig() override { return m_classServer; }
    void OpenReplay(shell::Mode drill, std::vector<records::Mistake> mistakes) override
    {
        m_replays.push_back({drill, std::move(mistakes)});
    }

    // Destroys a screen that has gone back to the menu (its deferred deletion runs now).
    void FlushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget& Parent() { return m_parent; }
    QStringList& Played() { return m_played; }
    FakeRecordStore& Recorded() { return m_records; }
    // What Delivery() answers from now on.
    void SetDelivery(records::DeliveryStatus status) { m_delivery = std::move(status); }
    // What ClassServerConfig() answers from now on.
    void SetClassServer(std::optional<shell::ClassServer> server) { m_classServer = std::move(server); }
    int SlidesIn() const { return m_slidesIn; }
    int SlidesOut() const { return m_slidesOut; }
    int Closed() const { return m_closed; }
    // What screens asked to replay, in order.
    struct ReplayRequest
    {
        shell::Mode drill;
        std::vector<records::Mistake> mistakes;
    };
    const std::vector<ReplayRequest>& Replays() const { return m_replays; }

private:
    // Gives the screen the first say over each key press aimed at it or its controls (once per
    // event: a key nobody took travels on to the parents as the same event).
    struct KeyFilter : QObject
    {
        QPointer<shell::ModeScreen> screen;
        const QEvent* last = nullptr;
        QPointer<QWidget> lastTarget;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* target = qobject_cast<QWidget*>(watched);
            if (event->type() != QEvent::KeyPress || screen == nullptr || target == nullptr)
                return false;
            if (target != screen && !screen->isAncestorOf(target))
                return false;
            const bool propagated = event == last && target != QApplication::focusWidget() &&
                                    lastTarget != nullptr && target->isAncestorOf(lastTarget);
            if (propagated)
                return false;
            last = event;
            lastTarget = target;
            return screen->PreTranslateKey(*static_cast<QKeyEvent*>(event)) != shell::KeyDisposal::Deliver;
        }
    };

    QWidget m_parent;
    KeyFilter m_keys;
    platform::SoundPlayer m_sounds;
    platform::PauseHelper m_pause;
    RandomSource m_random{7};
    FakeRecordStore m_records;
    records::DeliveryStatus m_delivery;
    std::optional<shell::ClassServer> m_classServer;
    QStringList m_played;
    QPointer<shell::ModeScreen> m_screen;
    int m_slidesIn = 0;
    int m_slidesOut = 0;
    int m_closed = 0;
    std::vector<ReplayRequest> m_replays;
};

} // namespace tallix::test
