#pragma once

#include "TempDir.h"

#include <QProcess>
#include <cerrno>
#include <optional>
#include <string>
#include <sys/types.h>

// A FUSE passthrough of a source folder with faults the test sets while it runs.
//
// How to use:
//     FaultFs fs;                                   // its own source and mount folders
//     if (!fs.skipReason().empty())
//         GTEST_SKIP() << fs.skipReason();
//     writeFile(fs.source("journal"), ...);         // straight into the source folder
//     fs.failReads("journal", 2);                   // the third read of "journal" gives EIO
//     ... run the code under test on fs.path("journal") ...
//     EXPECT_EQ(fs.count("read"), 3u);
//
// Faults match entries by base name, or "*" for any entry; setters return false when the server
// did not take the fault (the failure is printed). Every setter, counter and clearFaults() waits
// for the server's answer, so a fault is in force from the next request on. The server runs
// one request at a time. The destructor unmounts and ends the server.
class FaultFs {
public:
    struct Options {
        bool ownNumbers = false;     // inode numbers of the passthrough's own, per (folder, name)
        bool constantDirIno = false; // listings give d_ino 4294967295 for every entry
        bool allowOther = false;     // other accounts may use the mount
        std::optional<uid_t> serverUid; // run the server as this account (with serverGid); the
        gid_t serverGid = 0;            // mount's user_id= is then that uid. Needs allowOther
                                        // for anyone else, root included, to use the mount.
        double entryTimeout = 1.0;      // seconds the kernel keeps a looked-up name
        double attrTimeout = 1.0;       // seconds the kernel keeps an entry's attributes
    };

    // Mounts a passthrough of temporary folders of its own; a source folder made here is given
    // to serverUid when the server runs as another account.
    FaultFs();
    explicit FaultFs(const Options& options);
    // Mounts a passthrough of `source` at `mountPoint` (an empty folder).
    FaultFs(const std::string& source, const std::string& mountPoint);
    FaultFs(const std::string& source, const std::string& mountPoint, const Options& options);
    FaultFs(const FaultFs&) = delete;
    FaultFs& operator=(const FaultFs&) = delete;
    ~FaultFs();

    // Empty when mounted; otherwise why not (no /dev/fuse, no server, the mount failed).
    const std::string& skipReason() const { return skipReason_; }

    const std::string& mountPoint() const { return mountPoint_; }
    std::string path(const std::string& name) const { return mountPoint_ + "/" + name; }
    const std::string& source() const { return source_; }
    std::string source(const std::string& name) const { return source_ + "/" + name; }

    // Read calls on `name` after its first `afterCalls` ones fail with `error`; with failOpen
    // every open of it for reading fails with `error` too. Calls are counted per file name
    // from this call on.
    bool failReads(const std::string& name, long afterCalls, int error = EIO,
                   bool failOpen = false);
    // Write calls on `name` after its first `afterCalls` ones fail with `error`.
    bool failWrites(const std::string& name, long afterCalls, int error = EIO);
    // fsync and fdatasync of `name` (a file or a folder) fail with `error`.
    bool failFsync(const std::string& name, int error = EIO);
    // A rename with any flag (RENAME_NOREPLACE, RENAME_EXCHANGE) answers `error` without
    // renaming, as file systems that do not take the flags do; 0 takes them again.
    bool refuseRenameFlags(int error = EINVAL);
    // link() answers `error` (0: links again).
    bool refuseLink(int error = EPERM);
    // A rename of `name` (as the old name) is carried out but answers EIO: a lost reply.
    bool loseRenameReply(const std::string& name);
    // Every request waits `ms` milliseconds before it is served.
    bool latency(int ms);
    // Drops every fault set so far; counts stay.
    bool clearFaults();

    // Requests of kind `op` served since the mount or the last resetCounters(): "lookup",
    // "getattr", "rename", "link", "unlink", "create", "open", "read", "write", "fsync",
    // "fsyncdir", "readdir", "mkdir", ... (the FUSE request names).
    unsigned long count(const std::string& op);
    unsigned long lookups() { return count("lookup"); }
    unsigned long renames() { return count("rename"); }
    bool resetCounters();

private:
    void mount(const Options& options);
    // Sends one command line; returns the answer, or "" when the server did not answer.
    std::string ask(const std::string& line);
    bool set(const std::string& line);

    std::optional<TempDir> ownSource_, ownMountPoint_;
    std::string source_, mountPoint_, skipReason_;
    QProcess server_;
    bool mounted_ = false;
};
