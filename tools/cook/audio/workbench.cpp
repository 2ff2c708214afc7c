/*
 * Gives command-line programs a temporary folder to work in, which lasts as long as the object.
 * Run starts a program there, waits for it and returns what it printed. A program that cannot
 * start or does not succeed makes it throw.
 */
#include "cook/audio/workbench.h"

#include "cook/errors.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dravelund::cook {

Workbench::Workbench() {
    // mkdtemp writes the folder's real name over the six X's, so it needs a string it can change.
    std::string name = std::filesystem::temp_directory_path() / "dravelund-cook-XXXXXX";
    if (!mkdtemp(name.data())) Fail("cannot make a temporary folder");
    _folder = name;
}

Workbench::~Workbench() {
    // With an error code, remove_all reports a failed removal there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    remove_all(_folder, ignored);
}

std::string Workbench::Run(std::vector<std::string> arguments) const {
    // These point into `arguments`, which must not change until the program has started. The list
    // has to end with a null.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child, so "output" lands in the folder. The cook's own
    // working directory is shared by its threads and stays as it is.
    posix_spawn_file_actions_addchdir_np(&actions, _folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The error is the return value; errno is not used.
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error)
        Fail("cannot start {} (scripts/setup installs it): {}", arguments[0], std::generic_category().message(error));

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    // Read before the result is judged, so that a failure can show what the program said.
    std::string output = ReadFile(_folder / "output");
    if (!succeeded) Fail("{} failed: {}", arguments[0], output);
    return output;
}

} // namespace dravelund::cook
