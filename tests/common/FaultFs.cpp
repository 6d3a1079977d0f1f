/*
 * Runs a FUSE passthrough server as a child process and tells it over its standard input which
 * calls to fail, delay or count. The constructors settle the source folder and the mount point,
 * then mount() starts the server and notes in skipReason_ what went wrong, if anything. After
 * that, each fault setter sends one line through set(), which relies on ask() for the one-line
 * reply. The destructor unmounts first and ends the server afterwards.
 */
#include "FaultFs.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Upper limit in milliseconds for a single wait on the server; a wait ends earlier once the answer
// is there.
constexpr int answerMs = 10000;

// The device number of `path`, or 0 when it cannot be read.
dev_t deviceOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_dev : 0;
}

} // namespace

FaultFs::FaultFs() : FaultFs(Options()) {}

FaultFs::FaultFs(const std::string& source, const std::string& mountPoint)
    : FaultFs(source, mountPoint, Options()) {}

FaultFs::FaultFs(const Options& options)
    : ownSource_(std::in_place), ownMountPoint_(std::in_place) {
    source_ = ownSource_->path();
    mountPoint_ = ownMountPoint_->path();
    // Done before the server starts, as it will run under that account and work on this folder. A
    // failed chown is only reported, and the mount is still tried.
    if (options.serverUid && chown(source_.c_str(), *options.serverUid, options.serverGid) != 0)
        std::perror(("FaultFs: giving " + source_ + " to the server's account").c_str());
    mount(options);
}

FaultFs::FaultFs(const std::string& source, const std::string& mountPoint, const Options& options)
    : source_(source), mountPoint_(mountPoint) {
    mount(options);
}

void FaultFs::mount(const Options& options) {
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        skipReason_ = "/dev/fuse cannot be opened";
        return;
    }
    const QString program = QStringLiteral(EXTORA_FAULTFS_SERVER);
    if (access(program.toLocal8Bit().constData(), X_OK) != 0) {
        skipReason_ = "the FUSE passthrough " + program.toStdString() + " is missing";
        return;
    }
    // Only folders made by this object are checked; paths passed in by the caller are taken as
    // they are.
    if ((ownSource_ && !ownSource_->valid()) || (ownMountPoint_ && !ownMountPoint_->valid())) {
        skipReason_ = "temporary folders for the FUSE passthrough cannot be made";
        return;
    }
    QStringList arguments = {QString::fromStdString(source_),
                             QString::fromStdString(mountPoint_),
                             "--entry-timeout",
                             QString::number(options.entryTimeout),
                             "--attr-timeout",
                             QString::number(options.attrTimeout)};
    if (options.ownNumbers)
        arguments << "--own-numbers";
    if (options.constantDirIno)
        arguments << "--constant-dir-ino";
    if (options.allowOther)
        arguments << "--allow-other";
    if (options.serverUid)
        arguments << "--uid" << QString::number(*options.serverUid) << "--gid"
                  << QString::number(options.serverGid);
    // Has to be read before the server starts, because the mount is recognised below by a change
    // of this number.
    const dev_t before = deviceOf(mountPoint_);
    // Only the error channel is passed on to the test's output; standard output stays piped, since
    // ask() reads the replies from it.
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(program, arguments);
    // An empty line sends nothing and just waits for the server's first line.
    const std::string ready = server_.waitForStarted(answerMs) ? ask("") : "";
    if (ready != "ready") {
        skipReason_ =
            "the FUSE passthrough did not mount " + mountPoint_ + " (see its message above)";
        server_.kill();
        server_.waitForFinished(answerMs);
        return;
    }
    // Set before the wait for the device, so the destructor unmounts even when that wait runs out,
    // and set() and count() work from here on.
    mounted_ = true;
    // The server answers "ready" once mounted; the mount point shows the new device once the
    // kernel's first request has been served. A server under another account without
    // allowOther shuts even root out, so the device cannot be seen then: the answer suffices.
    if (options.serverUid && !options.allowOther)
        return;
    QElapsedTimer timer;
    timer.start();
    while (deviceOf(mountPoint_) == before && timer.elapsed() < answerMs)
        QThread::msleep(5);
    if (deviceOf(mountPoint_) == before)
        skipReason_ = "the FUSE mount at " + mountPoint_ + " did not come up";
}

FaultFs::~FaultFs() {
    // MNT_DETACH takes the mount out of the tree even while files on it are open. umount2 needs
    // privileges, so fusermount3 does the same for an ordinary user.
    if (mounted_ && umount2(mountPoint_.c_str(), MNT_DETACH) != 0)
        QProcess::execute("fusermount3", {"-u", "-z", QString::fromStdString(mountPoint_)});
    if (server_.state() != QProcess::NotRunning) {
        // The server sees the end of its input and gets two seconds to exit by itself before it is
        // killed.
        server_.closeWriteChannel();
        if (!server_.waitForFinished(2000)) {
            server_.kill();
            server_.waitForFinished(answerMs);
        }
    }
}

// Returns the reply without its line end, or an empty string when the server is not running, exits
// without replying or takes too long.
std::string FaultFs::ask(const std::string& line) {
    if (server_.state() != QProcess::Running)
        return {};
    if (!line.empty()) {
        server_.write(QByteArray::fromStdString(line + "\n"));
        server_.waitForBytesWritten(answerMs);
    }
    QElapsedTimer timer;
    timer.start();
    // Data may arrive in pieces, so this goes on until a whole line is there. The short waits of
    // 100 ms let the time limit and the server's state be checked in between.
    while (!server_.canReadLine() && timer.elapsed() < answerMs &&
           server_.state() == QProcess::Running)
        server_.waitForReadyRead(100);
    if (!server_.canReadLine())
        return {};
    return server_.readLine().trimmed().toStdString();
}

bool FaultFs::set(const std::string& line) {
    if (!mounted_)
        return false;
    const std::string answer = ask(line);
    if (answer == "ok")
        return true;
    std::fprintf(stderr, "FaultFs: \"%s\" was answered \"%s\"\n", line.c_str(), answer.c_str());
    return false;
}

bool FaultFs::failReads(const std::string& name, long afterCalls, int error, bool failOpen) {
    // For example, failReads("a.001", 2, 5, true) sends "reads 2 5 1 a.001": calls, error number,
    // open flag, then the name.
    return set("reads " + std::to_string(afterCalls) + " " + std::to_string(error) + " " +
               (failOpen ? "1 " : "0 ") + name);
}

bool FaultFs::failWrites(const std::string& name, long afterCalls, int error) {
    return set("writes " + std::to_string(afterCalls) + " " + std::to_string(error) + " " + name);
}

bool FaultFs::failFsync(const std::string& name, int error) {
    return set("fsync " + std::to_string(error) + " " + name);
}

bool FaultFs::refuseRenameFlags(int error) {
    return set("renameflags " + std::to_string(error));
}

bool FaultFs::refuseLink(int error) {
    return set("link " + std::to_string(error));
}

bool FaultFs::loseRenameReply(const std::string& name) {
    return set("loserename " + name);
}

bool FaultFs::latency(int ms) {
    return set("latency " + std::to_string(ms));
}

bool FaultFs::clearFaults() {
    return set("clear");
}

bool FaultFs::resetCounters() {
    return set("reset");
}

// Gives 0 as well when nothing is mounted or no reply comes, so a test expecting 0 should first
// make sure of the mount.
unsigned long FaultFs::count(const std::string& op) {
    if (!mounted_)
        return 0;
    const std::string answer = ask("count " + op);
    return answer.empty() ? 0 : std::stoul(answer);
}
