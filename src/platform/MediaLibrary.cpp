// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/MediaLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>

namespace tallix::platform {

namespace {

// Path of the bundle Open registered. Empty means nothing is registered, which both Open and Close
// test.
QString g_registeredFile;
// Set by Open: the folder where the bundle was found, or the program folder when none was. Empty
// before Open runs.
QString g_dataFolder;
// Set only through SetDataFolder; while non-empty it wins over everything else.
QString g_dataFolderOverride;
// Kept ending in a slash by SetPictureRoot.
QString g_pictureRoot = QStringLiteral(":/");

} // namespace

QString MediaLibrary::LibraryFileName()
{
    return QStringLiteral("tallixres.rcc");
}

// Index 0 is the program's folder, any other index the share/tallix beside it. cleanPath folds the
// "..", so a program in /usr/bin gives /usr/share/tallix.
QString MediaLibrary::CandidateFolder(int index)
{
    QString programFolder = QCoreApplication::applicationDirPath();
    if (index == 0)
        return programFolder;
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/tallix"));
}

bool MediaLibrary::Open()
{
    // After a successful Open, later calls change nothing and report true.
    if (!g_registeredFile.isEmpty())
        return true;
    for (int i = 0; i < 2; ++i) {
        const QString folder = CandidateFolder(i);
        const QString file = folder + QLatin1Char('/') + LibraryFileName();
        if (!QFileInfo(file).isReadable())
            continue;
        // A readable file that fails to register lets the loop try the next folder.
        if (QResource::registerResource(file)) {
            g_registeredFile = file;
            g_dataFolder = folder;
            return true;
        }
    }
    // Sounds and the help page may still be present beside the program.
    g_dataFolder = CandidateFolder(0);
    return false;
}

void MediaLibrary::Close()
{
    if (g_registeredFile.isEmpty())
        return;
    QResource::unregisterResource(g_registeredFile);
    // The data folder found by Open stays in use after Close.
    g_registeredFile.clear();
}

QString MediaLibrary::DataFolder()
{
    if (!g_dataFolderOverride.isEmpty())
        return g_dataFolderOverride;
    // Before Open, the folders are checked afresh on every call and nothing is stored.
    if (g_dataFolder.isEmpty()) {
        // Not opened yet: prefer the folder that holds a wav folder.
        for (int i = 0; i < 2; ++i) {
            if (QFileInfo(CandidateFolder(i) + QStringLiteral("/wav")).isDir())
                return CandidateFolder(i);
        }
        return CandidateFolder(0);
    }
    return g_dataFolder;
}

QString MediaLibrary::DataPath(const QString& relative)
{
    return DataFolder() + QLatin1Char('/') + relative;
}

QString MediaLibrary::PictureRoot()
{
    return g_pictureRoot;
}

void MediaLibrary::SetPictureRoot(const QString& root)
{
    g_pictureRoot = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

void MediaLibrary::SetDataFolder(const QString& folder)
{
    g_dataFolderOverride = folder;
}

} // namespace tallix::platform
