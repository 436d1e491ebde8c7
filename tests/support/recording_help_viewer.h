#pragma once

#include "help/html_help_viewer.h"

#include <optional>
#include <ostream>
#include <QList>
#include <QString>

// Stands where the help window would: records every request the help routing hands on.
class RecordingHelpViewer final : public HtmlHelpViewer {
public:
    struct Call {
        QWidget* caller;
        std::optional<QString> file;
        quint32 command;
        qint32 data;
        friend bool operator==(const Call&, const Call&) = default;
    };

    void HtmlHelp(QWidget* caller, const std::optional<QString>& file, quint32 command,
                  qint32 data) override {
        calls.append({caller, file, command, data});
    }

    QList<Call> calls;
};

inline void PrintTo(const RecordingHelpViewer::Call& call, std::ostream* os) {
    *os << "{caller " << call.caller << ", file "
        << (call.file ? '"' + call.file->toStdString() + '"' : std::string("none")) << ", command "
        << call.command << ", data " << call.data << "}";
}
