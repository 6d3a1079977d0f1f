// The tests' FUSE passthrough with faults set at run time (tests/common/FaultFs.h is the fixture
// that runs it).
//
// Usage: faultfs_server SOURCE MOUNTPOINT [--own-numbers] [--constant-dir-ino] [--allow-other]
//                       [--uid N --gid N] [--entry-timeout S] [--attr-timeout S]
//
// It mounts a passthrough of SOURCE at MOUNTPOINT, prints "ready" on stdout and serves requests
// on one thread. Commands arrive on stdin, one a line, each answered with one line ("ok", a
// number, or "error ..."); NAME is the rest of the line, a base name or "*" for any entry:
//   reads AFTER ERRNO OPEN NAME   read calls after the first AFTER fail with ERRNO (counted per
//                                 file name); OPEN 1 also fails every open of it for reading
//   writes AFTER ERRNO NAME       the same for write calls
//   fsync ERRNO NAME              fsync and fdatasync (of files and folders) fail with ERRNO
//   renameflags ERRNO             a rename with any flag answers ERRNO (0: carried out)
//   link ERRNO                    link answers ERRNO (0: carried out)
//   loserename NAME               a rename of NAME (the old name) is carried out, answers EIO
//   latency MS                    every request waits MS milliseconds first
//   clear                         drops every fault above
//   count OP                      requests of kind OP so far ("lookup", "rename", "read", ...)
//   reset                         sets every count back to 0
// The end of stdin unmounts (where this process may) and ends the server.
//
// Inode numbers are the source's by default. With --own-numbers every (folder, name, source
// entry) is a node with a number of its own, so a hard link made through the mount is a new
// number, as libfuse's path-based file systems number them without use_ino; the listing then
// gives a node's number where one is known and 4294967295 otherwise. With --constant-dir-ino
// the listing gives 4294967295 for every entry. Files are opened with direct I/O, so every
// read and write call reaches the server as its own request.

#define FUSE_USE_VERSION 34

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fuse_lowlevel.h>
#include <grp.h>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

constexpr ino_t unknownIno = 0xffffffffu;

struct Node {
    int fd = -1; // O_PATH descriptor of the source entry
    dev_t srcDev = 0;
    ino_t srcIno = 0;
    fuse_ino_t parent = 0; // the key's folder and name, with --own-numbers only
    std::string keyName;
    std::string name; // the name last looked up or renamed to, for the fault rules
    ino_t number = 0; // the number shown with --own-numbers
    uint64_t lookups = 0;
};

using NodeKey = std::tuple<dev_t, ino_t, fuse_ino_t, std::string>;

struct FileHandle {
    int fd = -1;
    std::string name;
};

struct DirHandle {
    DIR* dir = nullptr;
    off_t offset = 0;
    struct dirent* pending = nullptr; // read but not yet sent: the reply buffer was full
};

struct CallRule {
    long after = 0;
    int error = EIO;
    bool open = false;
    std::map<std::string, long> calls; // per file name, since the rule was set
};

// What the control thread sets and the serving thread reads, under Server::mutex.
struct Faults {
    std::map<std::string, CallRule> reads, writes;
    std::map<std::string, int> fsyncs;
    std::vector<std::string> lostRenames;
    int renameFlagsError = 0;
    int linkError = 0;
    int latencyMs = 0;
};

struct Server {
    bool ownNumbers = false;
    bool constantDirIno = false;
    double entryTimeout = 1.0;
    double attrTimeout = 1.0;
    Node root;
    std::map<NodeKey, Node*> nodes; // the serving thread's only
    ino_t nextNumber = 1;

    std::mutex mutex;
    Faults faults;
    std::map<std::string, unsigned long> counts;
};

Server server;

bool matches(const std::string& ruleName, const std::string& name) {
    return ruleName == "*" || ruleName == name;
}

// Counts the request and waits the set latency; every handler calls it first.
void begin(const char* op) {
    int latency = 0;
    {
        std::lock_guard lock(server.mutex);
        ++server.counts[op];
        latency = server.faults.latencyMs;
    }
    if (latency > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(latency));
}

// The errno a call rule asks for on this call of `name`, or 0; counts the call.
int callFault(std::map<std::string, CallRule>& rules, const std::string& name) {
    std::lock_guard lock(server.mutex);
    for (auto& [ruleName, rule] : rules) {
        if (!matches(ruleName, name))
            continue;
        if (++rule.calls[name] > rule.after)
            return rule.error;
    }
    return 0;
}

Node* node(fuse_ino_t ino) {
    return ino == FUSE_ROOT_ID ? &server.root : reinterpret_cast<Node*>(ino);
}

fuse_ino_t id(Node* n) {
    return n == &server.root ? FUSE_ROOT_ID : reinterpret_cast<fuse_ino_t>(n);
}

std::string procPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

NodeKey keyFor(const struct stat& st, fuse_ino_t parent, const std::string& name) {
    if (server.ownNumbers)
        return {st.st_dev, st.st_ino, parent, name};
    return {st.st_dev, st.st_ino, 0, std::string()};
}

void showNumber(const Node* n, struct stat& st) {
    if (server.ownNumbers)
        st.st_ino = n->number;
}

int statNode(const Node* n, struct stat& st) {
    if (fstatat(n->fd, "", &st, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    showNumber(n, st);
    return 0;
}

// Looks `name` up in `parent`, counting one more kernel reference to its node.
int lookupEntry(fuse_ino_t parent, const char* name, fuse_entry_param& entry) {
    Node* p = node(parent);
    const int fd = openat(p->fd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st {};
    if (fstatat(fd, "", &st, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) != 0) {
        const int error = errno;
        close(fd);
        return error;
    }
    const NodeKey key = keyFor(st, parent, name);
    Node* n = nullptr;
    if (auto it = server.nodes.find(key); it != server.nodes.end()) {
        n = it->second;
        close(fd);
    } else {
        n = new Node;
        n->fd = fd;
        n->srcDev = st.st_dev;
        n->srcIno = st.st_ino;
        n->parent = std::get<2>(key);
        n->keyName = std::get<3>(key);
        n->number = ++server.nextNumber;
        server.nodes[key] = n;
    }
    n->name = name;
    ++n->lookups;
    showNumber(n, st);
    entry = fuse_entry_param{};
    entry.ino = id(n);
    entry.attr = st;
    entry.attr_timeout = server.attrTimeout;
    entry.entry_timeout = server.entryTimeout;
    return 0;
}

void replyEntry(fuse_req_t req, fuse_ino_t parent, const char* name) {
    fuse_entry_param entry;
    const int error = lookupEntry(parent, name, entry);
    if (error != 0)
        fuse_reply_err(req, error);
    else
        fuse_reply_entry(req, &entry);
}

// Gives a new entry to the account that asked for it, as a kernel file system would; only
// possible while the server runs as root.
void ownToCaller(fuse_req_t req, fuse_ino_t parent, const char* name) {
    if (geteuid() != 0)
        return;
    const fuse_ctx* ctx = fuse_req_ctx(req);
    (void)fchownat(node(parent)->fd, name, ctx->uid, ctx->gid, AT_SYMLINK_NOFOLLOW);
}

void forgetNode(fuse_ino_t ino, uint64_t count) {
    Node* n = node(ino);
    if (n == &server.root)
        return;
    n->lookups -= std::min(count, n->lookups);
    if (n->lookups > 0)
        return;
    server.nodes.erase(NodeKey{n->srcDev, n->srcIno, n->parent, n->keyName});
    close(n->fd);
    delete n;
}

void opLookup(fuse_req_t req, fuse_ino_t parent, const char* name) {
    begin("lookup");
    replyEntry(req, parent, name);
}

void opForget(fuse_req_t req, fuse_ino_t ino, uint64_t count) {
    begin("forget");
    forgetNode(ino, count);
    fuse_reply_none(req);
}

void opForgetMulti(fuse_req_t req, size_t count, fuse_forget_data* forgets) {
    begin("forget");
    for (size_t i = 0; i < count; ++i)
        forgetNode(forgets[i].ino, forgets[i].nlookup);
    fuse_reply_none(req);
}

void opGetattr(fuse_req_t req, fuse_ino_t ino, fuse_file_info*) {
    begin("getattr");
    struct stat st {};
    if (const int error = statNode(node(ino), st); error != 0)
        fuse_reply_err(req, error);
    else
        fuse_reply_attr(req, &st, server.attrTimeout);
}

void opSetattr(fuse_req_t req, fuse_ino_t ino, struct stat* attr, int toSet, fuse_file_info* fi) {
    begin("setattr");
    Node* n = node(ino);
    const std::string path = procPath(n->fd);
    const int fh = fi ? reinterpret_cast<FileHandle*>(fi->fh)->fd : -1;
    int result = 0;
    if (toSet & FUSE_SET_ATTR_MODE)
        result = fh >= 0 ? fchmod(fh, attr->st_mode) : chmod(path.c_str(), attr->st_mode);
    if (result == 0 && (toSet & (FUSE_SET_ATTR_UID | FUSE_SET_ATTR_GID))) {
        const uid_t uid = (toSet & FUSE_SET_ATTR_UID) ? attr->st_uid : uid_t(-1);
        const gid_t gid = (toSet & FUSE_SET_ATTR_GID) ? attr->st_gid : gid_t(-1);
        result = fchownat(n->fd, "", uid, gid, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW);
    }
    if (result == 0 && (toSet & FUSE_SET_ATTR_SIZE))
        result = fh >= 0 ? ftruncate(fh, attr->st_size) : truncate(path.c_str(), attr->st_size);
    if (result == 0 && (toSet & (FUSE_SET_ATTR_ATIME | FUSE_SET_ATTR_MTIME))) {
        struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
        if (toSet & FUSE_SET_ATTR_ATIME_NOW)
            times[0].tv_nsec = UTIME_NOW;
        else if (toSet & FUSE_SET_ATTR_ATIME)
            times[0] = attr->st_atim;
        if (toSet & FUSE_SET_ATTR_MTIME_NOW)
            times[1].tv_nsec = UTIME_NOW;
        else if (toSet & FUSE_SET_ATTR_MTIME)
            times[1] = attr->st_mtim;
        result = fh >= 0 ? futimens(fh, times) : utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    if (result != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    struct stat st {};
    if (const int error = statNode(n, st); error != 0)
        fuse_reply_err(req, error);
    else
        fuse_reply_attr(req, &st, server.attrTimeout);
}

void opReadlink(fuse_req_t req, fuse_ino_t ino) {
    begin("readlink");
    char buffer[PATH_MAX + 1];
    const ssize_t length = readlinkat(node(ino)->fd, "", buffer, PATH_MAX);
    if (length < 0) {
        fuse_reply_err(req, errno);
        return;
    }
    buffer[length] = '\0';
    fuse_reply_readlink(req, buffer);
}

void opMknod(fuse_req_t req, fuse_ino_t parent, const char* name, mode_t mode, dev_t rdev) {
    begin("mknod");
    if (mknodat(node(parent)->fd, name, mode, rdev) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    ownToCaller(req, parent, name);
    replyEntry(req, parent, name);
}

void opMkdir(fuse_req_t req, fuse_ino_t parent, const char* name, mode_t mode) {
    begin("mkdir");
    if (mkdirat(node(parent)->fd, name, mode) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    ownToCaller(req, parent, name);
    replyEntry(req, parent, name);
}

void opSymlink(fuse_req_t req, const char* target, fuse_ino_t parent, const char* name) {
    begin("symlink");
    if (symlinkat(target, node(parent)->fd, name) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    ownToCaller(req, parent, name);
    replyEntry(req, parent, name);
}

void opUnlink(fuse_req_t req, fuse_ino_t parent, const char* name) {
    begin("unlink");
    fuse_reply_err(req, unlinkat(node(parent)->fd, name, 0) == 0 ? 0 : errno);
}

void opRmdir(fuse_req_t req, fuse_ino_t parent, const char* name) {
    begin("rmdir");
    fuse_reply_err(req, unlinkat(node(parent)->fd, name, AT_REMOVEDIR) == 0 ? 0 : errno);
}

void opRename(fuse_req_t req, fuse_ino_t parent, const char* name, fuse_ino_t newParent,
              const char* newName, unsigned int flags) {
    begin("rename");
    int refusal = 0;
    bool lost = false;
    {
        std::lock_guard lock(server.mutex);
        if (flags != 0)
            refusal = server.faults.renameFlagsError;
        for (const auto& ruleName : server.faults.lostRenames)
            lost = lost || matches(ruleName, name);
    }
    if (refusal != 0) {
        fuse_reply_err(req, refusal);
        return;
    }
    struct stat st {};
    const bool known = fstatat(node(parent)->fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (renameat2(node(parent)->fd, name, node(newParent)->fd, newName, flags) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    // The entry's node follows it: with --own-numbers it keeps its number under the new name.
    if (known) {
        if (auto it = server.nodes.find(keyFor(st, parent, name)); it != server.nodes.end()) {
            Node* n = it->second;
            server.nodes.erase(it);
            n->name = newName;
            if (server.ownNumbers) {
                n->parent = newParent;
                n->keyName = newName;
            }
            server.nodes[keyFor(st, n->parent, n->keyName)] = n;
        }
    }
    fuse_reply_err(req, lost ? EIO : 0);
}

void opLink(fuse_req_t req, fuse_ino_t ino, fuse_ino_t newParent, const char* newName) {
    begin("link");
    int refusal = 0;
    {
        std::lock_guard lock(server.mutex);
        refusal = server.faults.linkError;
    }
    if (refusal != 0) {
        fuse_reply_err(req, refusal);
        return;
    }
    const std::string path = procPath(node(ino)->fd);
    if (linkat(AT_FDCWD, path.c_str(), node(newParent)->fd, newName, AT_SYMLINK_FOLLOW) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    replyEntry(req, newParent, newName);
}

int openFault(const std::string& name, int flags) {
    if ((flags & O_ACCMODE) == O_WRONLY)
        return 0;
    std::lock_guard lock(server.mutex);
    for (const auto& [ruleName, rule] : server.faults.reads)
        if (rule.open && matches(ruleName, name))
            return rule.error;
    return 0;
}

void opOpen(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi) {
    begin("open");
    Node* n = node(ino);
    if (const int error = openFault(n->name, fi->flags); error != 0) {
        fuse_reply_err(req, error);
        return;
    }
    const int fd = open(procPath(n->fd).c_str(), (fi->flags & ~O_NOFOLLOW) | O_CLOEXEC);
    if (fd < 0) {
        fuse_reply_err(req, errno);
        return;
    }
    fi->fh = reinterpret_cast<uint64_t>(new FileHandle{fd, n->name});
    fi->direct_io = 1;
    fuse_reply_open(req, fi);
}

void opCreate(fuse_req_t req, fuse_ino_t parent, const char* name, mode_t mode,
              fuse_file_info* fi) {
    begin("create");
    const int fd =
        openat(node(parent)->fd, name, (fi->flags & ~O_NOFOLLOW) | O_CREAT | O_CLOEXEC, mode);
    if (fd < 0) {
        fuse_reply_err(req, errno);
        return;
    }
    ownToCaller(req, parent, name);
    fuse_entry_param entry;
    if (const int error = lookupEntry(parent, name, entry); error != 0) {
        close(fd);
        fuse_reply_err(req, error);
        return;
    }
    fi->fh = reinterpret_cast<uint64_t>(new FileHandle{fd, name});
    fi->direct_io = 1;
    fuse_reply_create(req, &entry, fi);
}

void opRead(fuse_req_t req, fuse_ino_t, size_t size, off_t offset, fuse_file_info* fi) {
    begin("read");
    auto* handle = reinterpret_cast<FileHandle*>(fi->fh);
    if (const int fault = callFault(server.faults.reads, handle->name); fault != 0) {
        fuse_reply_err(req, fault);
        return;
    }
    std::vector<char> buffer(size);
    const ssize_t got = pread(handle->fd, buffer.data(), size, offset);
    if (got < 0)
        fuse_reply_err(req, errno);
    else
        fuse_reply_buf(req, buffer.data(), size_t(got));
}

void opWrite(fuse_req_t req, fuse_ino_t, const char* data, size_t size, off_t offset,
             fuse_file_info* fi) {
    begin("write");
    auto* handle = reinterpret_cast<FileHandle*>(fi->fh);
    if (const int fault = callFault(server.faults.writes, handle->name); fault != 0) {
        fuse_reply_err(req, fault);
        return;
    }
    const ssize_t put = pwrite(handle->fd, data, size, offset);
    if (put < 0)
        fuse_reply_err(req, errno);
    else
        fuse_reply_write(req, size_t(put));
}

void opFlush(fuse_req_t req, fuse_ino_t, fuse_file_info* fi) {
    begin("flush");
    // Closing a duplicate reports what close() would, as a kernel file system's flush does.
    const int copy = dup(reinterpret_cast<FileHandle*>(fi->fh)->fd);
    fuse_reply_err(req, copy >= 0 && close(copy) == 0 ? 0 : errno);
}

void opRelease(fuse_req_t req, fuse_ino_t, fuse_file_info* fi) {
    begin("release");
    auto* handle = reinterpret_cast<FileHandle*>(fi->fh);
    close(handle->fd);
    delete handle;
    fuse_reply_err(req, 0);
}

int fsyncFault(const std::string& name) {
    std::lock_guard lock(server.mutex);
    for (const auto& [ruleName, error] : server.faults.fsyncs)
        if (matches(ruleName, name))
            return error;
    return 0;
}

void opFsync(fuse_req_t req, fuse_ino_t, int dataOnly, fuse_file_info* fi) {
    begin("fsync");
    auto* handle = reinterpret_cast<FileHandle*>(fi->fh);
    if (const int error = fsyncFault(handle->name); error != 0) {
        fuse_reply_err(req, error);
        return;
    }
    const int result = dataOnly ? fdatasync(handle->fd) : fsync(handle->fd);
    fuse_reply_err(req, result == 0 ? 0 : errno);
}

void opOpendir(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi) {
    begin("opendir");
    const int fd = open(procPath(node(ino)->fd).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
    if (!dir) {
        const int error = errno;
        if (fd >= 0)
            close(fd);
        fuse_reply_err(req, error);
        return;
    }
    fi->fh = reinterpret_cast<uint64_t>(new DirHandle{dir});
    fuse_reply_open(req, fi);
}

ino_t listedNumber(fuse_ino_t parent, const struct dirent* entry) {
    if (server.constantDirIno)
        return unknownIno;
    if (!server.ownNumbers)
        return entry->d_ino;
    const NodeKey key{node(parent)->srcDev, entry->d_ino, parent, entry->d_name};
    const auto it = server.nodes.find(key);
    return it == server.nodes.end() ? unknownIno : it->second->number;
}

void opReaddir(fuse_req_t req, fuse_ino_t ino, size_t size, off_t offset, fuse_file_info* fi) {
    begin("readdir");
    auto* handle = reinterpret_cast<DirHandle*>(fi->fh);
    if (offset != handle->offset) {
        seekdir(handle->dir, offset);
        handle->pending = nullptr;
        handle->offset = offset;
    }
    std::vector<char> buffer(size);
    size_t used = 0;
    for (;;) {
        struct dirent* entry = handle->pending;
        if (!entry) {
            errno = 0;
            entry = readdir(handle->dir);
            if (!entry) {
                if (errno != 0 && used == 0) {
                    fuse_reply_err(req, errno);
                    return;
                }
                break;
            }
        }
        struct stat st {};
        st.st_ino = listedNumber(ino, entry);
        st.st_mode = mode_t(entry->d_type) << 12;
        const off_t next = telldir(handle->dir);
        const size_t length =
            fuse_add_direntry(req, buffer.data() + used, size - used, entry->d_name, &st, next);
        if (length > size - used) {
            handle->pending = entry;
            break;
        }
        handle->pending = nullptr;
        handle->offset = next;
        used += length;
    }
    fuse_reply_buf(req, buffer.data(), used);
}

void opReleasedir(fuse_req_t req, fuse_ino_t, fuse_file_info* fi) {
    begin("releasedir");
    auto* handle = reinterpret_cast<DirHandle*>(fi->fh);
    closedir(handle->dir);
    delete handle;
    fuse_reply_err(req, 0);
}

void opFsyncdir(fuse_req_t req, fuse_ino_t ino, int dataOnly, fuse_file_info* fi) {
    begin("fsyncdir");
    if (const int error = fsyncFault(node(ino)->name); error != 0) {
        fuse_reply_err(req, error);
        return;
    }
    const int fd = dirfd(reinterpret_cast<DirHandle*>(fi->fh)->dir);
    const int result = dataOnly ? fdatasync(fd) : fsync(fd);
    fuse_reply_err(req, result == 0 ? 0 : errno);
}

void opStatfs(fuse_req_t req, fuse_ino_t ino) {
    begin("statfs");
    struct statvfs st {};
    if (fstatvfs(node(ino)->fd, &st) != 0)
        fuse_reply_err(req, errno);
    else
        fuse_reply_statfs(req, &st);
}

// One command line from the fixture; returns the answer line.
std::string command(const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    auto rest = [&in] {
        std::string name;
        std::getline(in >> std::ws, name);
        return name;
    };
    std::lock_guard lock(server.mutex);
    Faults& faults = server.faults;
    if (verb == "reads" || verb == "writes") {
        CallRule rule;
        int open = 0;
        in >> rule.after >> rule.error;
        if (verb == "reads")
            in >> open;
        rule.open = open != 0;
        const std::string name = rest();
        if (name.empty())
            return "error: " + line;
        (verb == "reads" ? faults.reads : faults.writes)[name] = rule;
    } else if (verb == "fsync") {
        int error = 0;
        in >> error;
        const std::string name = rest();
        if (name.empty())
            return "error: " + line;
        faults.fsyncs[name] = error;
    } else if (verb == "renameflags") {
        in >> faults.renameFlagsError;
    } else if (verb == "link") {
        in >> faults.linkError;
    } else if (verb == "loserename") {
        const std::string name = rest();
        if (name.empty())
            return "error: " + line;
        faults.lostRenames.push_back(name);
    } else if (verb == "latency") {
        in >> faults.latencyMs;
    } else if (verb == "clear") {
        faults = Faults{};
    } else if (verb == "count") {
        std::string op;
        in >> op;
        return std::to_string(server.counts[op]);
    } else if (verb == "reset") {
        server.counts.clear();
    } else {
        return "error: unknown command " + verb;
    }
    return "ok";
}

struct Arguments {
    std::string source, mountPoint;
    bool allowOther = false;
    long uid = -1, gid = -1;
};

bool parse(int argc, char** argv, Arguments& args) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--own-numbers")
            server.ownNumbers = true;
        else if (arg == "--constant-dir-ino")
            server.constantDirIno = true;
        else if (arg == "--allow-other")
            args.allowOther = true;
        else if (arg == "--uid" && hasValue)
            args.uid = std::atol(argv[++i]);
        else if (arg == "--gid" && hasValue)
            args.gid = std::atol(argv[++i]);
        else if (arg == "--entry-timeout" && hasValue)
            server.entryTimeout = std::atof(argv[++i]);
        else if (arg == "--attr-timeout" && hasValue)
            server.attrTimeout = std::atof(argv[++i]);
        else if (arg.rfind("--", 0) == 0)
            return false;
        else
            positional.push_back(arg);
    }
    if (positional.size() != 2 || (args.uid < 0) != (args.gid < 0))
        return false;
    args.source = positional[0];
    args.mountPoint = positional[1];
    return true;
}

fuse_lowlevel_ops operations() {
    fuse_lowlevel_ops o{};
    o.lookup = opLookup;
    o.forget = opForget;
    o.forget_multi = opForgetMulti;
    o.getattr = opGetattr;
    o.setattr = opSetattr;
    o.readlink = opReadlink;
    o.mknod = opMknod;
    o.mkdir = opMkdir;
    o.symlink = opSymlink;
    o.unlink = opUnlink;
    o.rmdir = opRmdir;
    o.rename = opRename;
    o.link = opLink;
    o.open = opOpen;
    o.create = opCreate;
    o.read = opRead;
    o.write = opWrite;
    o.flush = opFlush;
    o.release = opRelease;
    o.fsync = opFsync;
    o.opendir = opOpendir;
    o.readdir = opReaddir;
    o.releasedir = opReleasedir;
    o.fsyncdir = opFsyncdir;
    o.statfs = opStatfs;
    return o;
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parse(argc, argv, args)) {
        std::cerr << "usage: faultfs_server SOURCE MOUNTPOINT [--own-numbers] "
                     "[--constant-dir-ino] [--allow-other] [--uid N --gid N] "
                     "[--entry-timeout S] [--attr-timeout S]\n";
        return 2;
    }
    umask(0); // the kernel has applied the caller's umask to the modes it sends

    // Another account: the mount is made with that real uid (libfuse records it as the mount's
    // user_id) while the effective uid still may mount; then every id is dropped.
    const bool otherAccount = args.uid >= 0;
    if (otherAccount &&
        (setgroups(0, nullptr) != 0 || setresgid(args.gid, args.gid, args.gid) != 0 ||
         setresuid(args.uid, geteuid(), geteuid()) != 0)) {
        std::perror("faultfs_server: taking the account");
        return 1;
    }

    static const fuse_lowlevel_ops ops = operations();
    std::string options = "fsname=faultfs,subtype=faultfs,default_permissions";
    if (args.allowOther)
        options += ",allow_other";
    std::vector<char*> fuseArgv = {argv[0], const_cast<char*>("-o"), options.data()};
    fuse_args fuseArgs = FUSE_ARGS_INIT(int(fuseArgv.size()), fuseArgv.data());
    fuse_session* session = fuse_session_new(&fuseArgs, &ops, sizeof(ops), nullptr);
    if (!session || fuse_session_mount(session, args.mountPoint.c_str()) != 0) {
        std::cerr << "faultfs_server: cannot mount " << args.mountPoint << "\n";
        return 1;
    }
    if (otherAccount && setresuid(args.uid, args.uid, args.uid) != 0) {
        std::perror("faultfs_server: dropping root");
        fuse_session_unmount(session);
        return 1;
    }
    server.root.fd = open(args.source.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (server.root.fd < 0) {
        std::perror(("faultfs_server: opening " + args.source).c_str());
        fuse_session_unmount(session);
        return 1;
    }
    struct stat rootStat {};
    fstat(server.root.fd, &rootStat);
    server.root.srcDev = rootStat.st_dev;
    server.root.srcIno = rootStat.st_ino;
    server.root.number = 1;

    std::thread control([session, mountPoint = args.mountPoint] {
        std::string line;
        while (std::getline(std::cin, line))
            std::cout << command(line) << std::endl;
        // The fixture is gone: end the loop by taking the mount away (where this process may).
        fuse_session_exit(session);
        umount2(mountPoint.c_str(), MNT_DETACH);
    });
    control.detach();
    std::cout << "ready" << std::endl;
    const int result = fuse_session_loop(session);
    fuse_session_unmount(session);
    fuse_session_destroy(session);
    return result < 0 ? 1 : 0;
}
