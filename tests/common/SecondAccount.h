#pragma once

#include <functional>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Another local account for tests that need a user other than the one running them (tests run as
// root, which the kernel lets write anything): `nobody`, uid and gid 65534.
struct SecondAccount {
    static constexpr uid_t uid = 65534;
    static constexpr gid_t gid = 65534;

    // Makes the calling process this account, for good (only in a child process); false when it
    // could not.
    static bool become() {
        return setgroups(0, nullptr) == 0 && setresgid(gid, gid, gid) == 0 &&
               setresuid(uid, uid, uid) == 0;
    }

    // Runs `body` in a child process under this account and returns what it returned; false when
    // the child could not be started or could not become the account.
    static bool run(const std::function<bool()>& body) {
        const pid_t child = fork();
        if (child < 0)
            return false;
        if (child == 0) {
            if (!become())
                _exit(2);
            _exit(body() ? 0 : 1);
        }
        int status = 0;
        while (waitpid(child, &status, 0) < 0) {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};
