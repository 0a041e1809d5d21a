// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A throw-away picture folder laid out like the library bundle, for tests that load by id.

#include "catalogue/PictureCatalogue.h"
#include "platform/MediaLibrary.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using namespace tallix::platform;

namespace tallix::test {

class TestPictureFolder
{
public:
    TestPictureFolder()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("pictures"));
        MediaLibrary::SetPictureRoot(m_dir.path());
    }
    ~TestPictureFolder() { MediaLibrary::SetPictureRoot(QStringLiteral(":/")); }

    // Stores `picture` under `id` in the kind the catalogue gives that id.
    void Put(int id, const QImage& picture)
    {
        const PictureInfo* info = FindPicture(id);
        const QString path =
            m_dir.path() +
            QStringLiteral("/pictures/%1.%2").arg(id).arg(QString::fromLatin1(PictureSuffix(info->kind)));
        picture.save(path);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace tallix::test
