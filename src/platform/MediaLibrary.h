// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Where the program's media live: the picture bundle tallixres.rcc, the wav folder and the help
// page sit beside the program in the build tree and below share/tallix once installed. Everything
// is found relative to the program itself, never to the working folder, so the program also works
// when a desktop menu starts it.

#include <QString>

namespace tallix::platform {

class MediaLibrary
{
public:
    // The file name of the picture bundle, as shown to the user when it is missing.
    static QString LibraryFileName();

    // Looks for the bundle beside the program, then in <program>/../share/tallix, and registers
    // it. Returns false when neither holds a readable bundle.
    static bool Open();
    // Unregisters the bundle opened by Open(); harmless when nothing is open.
    static void Close();

    // The folder that holds the bundle, the wav folder and the help page.
    static QString DataFolder();
    // Absolute path of a file below the data folder ("wav/down.wav", "help/index.html").
    static QString DataPath(const QString& relative);

    // Pictures and cursors are read from <root>pictures/<id>.<kind> and <root>cursors/<id>.png.
    // The root is ":/" (the registered bundle); tests point it at a folder of their own files.
    static QString PictureRoot();
    static void SetPictureRoot(const QString& root);
    // Overrides the data folder (tests); an empty text returns to the folder found by Open().
    static void SetDataFolder(const QString& folder);

private:
    static QString CandidateFolder(int index);
};

} // namespace tallix::platform
