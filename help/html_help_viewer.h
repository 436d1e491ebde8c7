#pragma once

#include <optional>
#include <QString>

class QWidget;

// The commands of the compiled help viewer that the help routing sends.
namespace HtmlHelpCommand {
constexpr quint32 DisplayTopic = 0;
constexpr quint32 DisplayIndex = 2;
constexpr quint32 HelpContext = 0x0F;
constexpr quint32 CloseAll = 0x12;
} // namespace HtmlHelpCommand

// Where help requests end: the help viewer, called as the platform's compiled help
// viewer would be. Its result is of no interest to the program, so it has none.
class HtmlHelpViewer {
public:
    virtual ~HtmlHelpViewer() = default;

    virtual void HtmlHelp(QWidget* caller, const std::optional<QString>& file, quint32 command,
                          qint32 data) = 0;

protected:
    HtmlHelpViewer() = default;
    HtmlHelpViewer(const HtmlHelpViewer&) = default;
    HtmlHelpViewer& operator=(const HtmlHelpViewer&) = default;
};
