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
    const AtomicFile file(m_path);
    const AtomicFile::Contents contents = file.read(SizeLimit);
    ProfileText text;
    switch (contents.state) {
    case AtomicFile::Contents::State::Read:
        text = ProfileText(contents.bytes);
        break;
    case AtomicFile::Contents::State::Missing:
        break;
    case AtomicFile::Contents::State::Unreadable:
        return WriteResult::Refused;
    case AtomicFile::Contents::State::TooLarge:
        return WriteResult::TooLarge;
    }
    for (const Entry& entry : entries)
        text.setValue(entry.section, entry.key, entry.value);
    const std::optional<QByteArray> bytes = text.fileBytes();
    return bytes && file.replace(*bytes) ? WriteResult::Written : WriteResult::Refused;
}
