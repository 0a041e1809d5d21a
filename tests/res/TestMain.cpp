// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include <QGuiApplication>
#include <QResource>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // A platform set from outside is kept; otherwise the offscreen one lets the application start
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    // A failed registration is only reported, so the tests still run and those needing the
    // resources fail.
    if (!QResource::registerResource(QStringLiteral(TALLIX_MEDIA_DIR "/tallixres.rcc"))) {
        std::fprintf(stderr, "cannot open %s/tallixres.rcc\n", TALLIX_MEDIA_DIR);
    }
    return RUN_ALL_TESTS();
}
