#pragma once

#include "engine/settings_file.h"

#include <gtest/gtest.h>
#include <ostream>
#include <QByteArray>
#include <QFile>
#include <sys/inotify.h>
#include <unistd.h>

// Opens and replacements of the settings file in a folder, as the kernel reports them.
class FileEvents {
public:
    explicit FileEvents(const QString& folder)
        : m_watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Closes are watched too, though not counted: the kernel merges an event into the
        // one before it when they are the same, so two opens in a row would count as one.
        if (m_watch < 0 ||
            ::inotify_add_watch(m_watch, QFile::encodeName(folder).constData(),
                                IN_OPEN | IN_CLOSE_NOWRITE | IN_MOVED_TO | IN_CLOSE_WRITE) < 0)
            ADD_FAILURE() << "cannot watch " << folder.toStdString();
    }
    ~FileEvents() { ::close(m_watch); }
    FileEvents(const FileEvents&) = delete;
    FileEvents& operator=(const FileEvents&) = delete;

    struct Counts {
        int opens = 0;
        int replacements = 0; // renames onto the file and writes into it

        friend bool operator==(const Counts&, const Counts&) = default;
        friend void PrintTo(const Counts& c, std::ostream* os) {
            *os << c.opens << " opens, " << c.replacements << " replacements";
        }
    };

    // What happened to the settings file since the last call.
    Counts take() {
        Counts counts;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = ::read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event)) + event->len;
                if (event->len == 0 || QByteArray(event->name) != SettingsFile::FileName)
                    continue;
                if (event->mask & IN_OPEN)
                    ++counts.opens;
                if (event->mask & (IN_MOVED_TO | IN_CLOSE_WRITE))
                    ++counts.replacements;
            }
        }
        return counts;
    }

private:
    int m_watch;
};
