// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Qt test programs run on the offscreen platform. Its default screen is 800 x 800 with fake
// window frames, which spoils every geometry, so screen tests ask for one exact 1024 x 768
// screen at 96 dpi instead. Call before the QApplication is created. A platform chosen from
// outside (other than plain "offscreen") is left alone.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

namespace tallix::test {

inline void UseExactOffscreenScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    // One file per process: ctest runs several test programs at once.
    const QString config =
        QDir::tempPath() +
        QStringLiteral("/tallix-test-screen-%1.json").arg(QCoreApplication::applicationPid());
    QFile file(config);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(R"({"windowFrameMargins":false,"screens":[{"name":"S","x":0,"y":0,"width":1024,)"
                   R"("height":768,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
}

} // namespace tallix::test
