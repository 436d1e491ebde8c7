/*
 * Reads and edits a profile, with AtomicFile handling the bytes on disk and ProfileText their
 * meaning. An edit runs as a callback inside AtomicFile::update, which parses the current bytes,
 * applies the change and encodes the result. When the callback returns nothing, it leaves its
 * reason in a local that edit() reports if update answers Refused.
 */
#include "engine/profile_file.h"

#include "engine/atomic_file.h"

std::optional<ProfileText> ProfileFile::read() const {
    const AtomicFile::Contents contents = AtomicFile(m_path).read(SizeLimit);
    switch (contents.state) {
    case AtomicFile::Contents::State::Read:
        return ProfileText(contents.bytes);
    case AtomicFile::Contents::State::TooLarge:
        return std::nullopt;
    case AtomicFile::Contents::State::Missing:
    case AtomicFile::Contents::State::Unreadable:
        break;
    }
    // Missing and unreadable files both read as empty text here; edit() tells them apart.
    return ProfileText();
}

ProfileFile::WriteResult ProfileFile::edit(const Change& change) const {
    WriteResult refusal = WriteResult::Refused;
    const auto changed = [&](const AtomicFile::Contents& now) -> std::optional<QByteArray> {
        ProfileText text;
        switch (now.state) {
        case AtomicFile::Contents::State::Read:
            text = ProfileText(now.bytes);
            break;
        case AtomicFile::Contents::State::Missing:
            break;
        // Starting from empty text, as for a missing file, would replace contents that were never
        // seen.
        case AtomicFile::Contents::State::Unreadable:
            return std::nullopt;
        case AtomicFile::Contents::State::TooLarge:
            refusal = WriteResult::TooLarge;
            return std::nullopt;
        }
        if (!change(text)) {
            refusal = WriteResult::Unchanged;
            return std::nullopt;
        }
        // Empty after a refused value or when the encoding cannot be restored; the result then
        // stays Refused.
        std::optional<QByteArray> bytes = text.fileBytes();
        // A file that the next read would refuse is not written.
        if (bytes && bytes->size() > SizeLimit) {
            refusal = WriteResult::TooLarge;
            return std::nullopt;
        }
        return bytes;
    };
    // Under the lock the file is read as another running copy may just have left it, so
    // only this write's own lines change.
    switch (AtomicFile(m_path).update(SizeLimit, changed)) {
    case AtomicFile::Update::Replaced:
        return WriteResult::Written;
    case AtomicFile::Update::ForeignLock:
        return WriteResult::ForeignLock;
    case AtomicFile::Update::Refused:
        break;
    }
    return refusal;
}

QString ProfileFile::lockPath() const {
    return AtomicFile(m_path).lockPath();
}
