#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A scratch directory that stands in for the program's own directory.
class TemporaryDirectory {
public:
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool exists(const QString& name) const { return QFile::exists(filePath(name)); }

private:
    QTemporaryDir m_dir;
};
