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
    return ProfileText();
}

ProfileFile::WriteResult ProfileFile::write(const QList<Entry>& entries) const {
    WriteResult refusal = WriteResult::Refused;
    const auto change = [&](const AtomicFile::Contents& now) -> std::optional<QByteArray> {
        ProfileText text;
        switch (now.state) {
        case AtomicFile::Contents::State::Read:
            text = ProfileText(now.bytes);
            break;
        case AtomicFile::Contents::State::Missing:
            break;
        case AtomicFile::Contents::State::Unreadable:
            return std::nullopt;
        case AtomicFile::Contents::State::TooLarge:
            refusal = WriteResult::TooLarge;
            return std::nullopt;
        }
        for (const Entry& entry : entries)
            text.setValue(entry.section, entry.key, entry.value);
        return text.fileBytes();
    };
    // Under the lock the file is read as another running copy may just have left it, so
    // only this write's own keys change.
    return AtomicFile(m_path).update(SizeLimit, change) ? WriteResult::Written : refusal;
}
