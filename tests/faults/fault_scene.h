#pragma once

#include <memory>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <string>

// The ways the file system can stand in the way of the settings file.
enum class Fault {
    ReadOnlyFile,                 // a 0444 file in a writable directory
    ReadOnlyDirectoryWithFile,    // a 0555 directory holding a writable file
    ReadOnlyDirectoryWithoutFile, // a 0555 directory and no file
    DirectoryInPlace,             // a directory where the file should be
    ParentIsRegularFile,          // the program directory lies below a regular file
    FullDisk,                     // a filesystem without a free block
    FullDiskReadOnlyDirectory,    // the same, and a 0555 directory holding a writable file
    FifoInPlace,                  // a FIFO where the file should be
    LinkToDevice,                 // a symbolic link to a device node like /dev/null
};

const char* faultName(Fault fault);
// Permission bits refuse nothing to root, unless it has given up the capabilities that
// override them.
bool needsPermissionBits(Fault fault);
bool permissionBitsBind();
bool needsSmallFileSystem(Fault fault);

// Where the full-disk cases may build their scene: a small filesystem of their own,
// named by ZINDARA_FAULTS_SMALL_FS; empty when none was mounted.
QString smallFileSystem();

// A scratch program directory with its settings file, on which one fault is laid once
// the program has started. Everything it changes it undoes, so the scratch can go.
class FaultScene {
public:
    static constexpr auto SettingsFileName = "Zindara.INI";

    FaultScene(Fault fault, const QString& baseDirectory);
    ~FaultScene();
    FaultScene(const FaultScene&) = delete;
    FaultScene& operator=(const FaultScene&) = delete;

    // Empty when the scene could be built, else why not.
    const QString& setUpError() const { return m_setUpError; }

    Fault fault() const { return m_fault; }
    const QString& programDirectory() const { return m_programDirectory; }
    QString settingsPath() const;
    // Whether a settings file can be laid out before the fault: not below a regular file.
    bool canHoldSettingsFile() const { return m_fault != Fault::ParentIsRegularFile; }

    void writeSettings(const QByteArray& bytes) const;

    // Lays the fault on the scene and checks that it took; gives why not, or "".
    QString arm();

    // Every entry below the scratch directory with its kind, mode and bytes: what a
    // write could have touched, a stray temporary file included.
    std::string describe() const;

private:
    QString armAndCheck();
    QString fillFileSystem() const;
    QString linkToDevice() const;

    Fault m_fault;
    std::unique_ptr<QTemporaryDir> m_scratch;
    QString m_programDirectory;
    QString m_setUpError;
    bool m_armed = false;
};
