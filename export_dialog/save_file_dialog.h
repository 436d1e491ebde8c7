#pragma once

#include <optional>
#include <QFileDialog>
#include <QString>
#include <QStringList>

// The desktop's file dialog in save mode, behind a seam: tests give its answer instead
// of showing it.
class SaveFileDialog {
public:
    struct Request {
        QString caption;
        QString proposedPath; // the folder to open and the name to propose
        QStringList filters;
        int filter = 0; // the one shown first
    };
    struct Answer {
        QString path;
        int filter = 0; // the one shown when the user saved
    };

    virtual ~SaveFileDialog() = default;

    // The file the user chose, or nothing when the dialog was cancelled.
    virtual std::optional<Answer> ask(QWidget* parent, const Request& request) = 0;
};

// QFileDialog. The suffix of the filter shown is added to a name typed without one.
class QtSaveFileDialog final : public SaveFileDialog {
public:
    explicit QtSaveFileDialog(QFileDialog::Options options = {})
        : m_options(options) {}

    std::optional<Answer> ask(QWidget* parent, const Request& request) override;

private:
    QFileDialog::Options m_options;
};
