#pragma once

#include "engine/profile_text.h"

#include <functional>
#include <optional>
#include <QList>
#include <QString>

// A profile (INI) file on disk. Every call reads the whole file once, or reads it and
// replaces it atomically once: nothing is cached, and a write changes only the lines of
// its keys, so every other byte survives.
class ProfileFile {
public:
    // Far above any real profile file; a larger one is neither read nor written, so a
    // huge file or a link to an endless device cannot use up the memory.
    static constexpr qint64 SizeLimit = 4 * 1024 * 1024;

    struct Entry {
        QString section;
        QString key;
        QString value;
    };

    enum class WriteResult {
        Written,
        Refused,   // by the file system, or the file is not one this class can write,
                   // or the change set a value that ProfileText refuses
        TooLarge,  // the file is larger than SizeLimit
        Unchanged, // the change left the text as it was, and the file was not replaced
    };

    explicit ProfileFile(QString path)
        : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    // The file's text. A missing file, one that cannot be read, and anything but a regular
    // file (which is never opened) read as the empty text. Nothing when the file is larger
    // than SizeLimit.
    std::optional<ProfileText> read() const;

    // Changes the file's text as it is now and replaces the file once; a missing file is
    // created. Another program doing the same waits its turn (AtomicFile::update). `change`
    // answers whether it changed anything; when it did not, or when the write is refused,
    // the file is unchanged.
    using Change = std::function<bool(ProfileText& text)>;
    WriteResult edit(const Change& change) const;

private:
    QString m_path;
};
