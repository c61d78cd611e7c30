#include "run_ngspice.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/read_number.h"
#include "tests/support/spice_netlist.h"

namespace rx57::test {

namespace {

namespace fs = std::filesystem;

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "rx57-spice-XXXXXX").string();
        if (!error && mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::optional<fs::path> FindProgram(const std::string& program)
{
    if (program.find('/') != std::string::npos) {
        if (access(program.c_str(), X_OK) == 0)
            return fs::path(program);
        return std::nullopt;
    }
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / program;
        if (access(candidate.c_str(), X_OK) == 0 && !fs::is_directory(candidate))
            return candidate;
    }
    return std::nullopt;
}

bool Fail(std::string* failure, std::string reason)
{
    if (failure)
        *failure = std::move(reason);
    return false;
}

std::string ReadText(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string Tail(const std::string& text)
{
    constexpr std::size_t kKeep = 600;
    return text.size() <= kKeep ? text : "..." + text.substr(text.size() - kKeep);
}

// Returns the exit status, or -1 when the program could not run or was killed.
int RunInFolder(const fs::path& program, const fs::path& folder, const fs::path& netlist, const fs::path& log)
{
    const std::string programText = program.string();
    const std::string netlistText = netlist.string();
    char* argv[] = {const_cast<char*>(programText.c_str()), const_cast<char*>("-n"), const_cast<char*>("-b"),
                    const_cast<char*>(netlistText.c_str()), nullptr};
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        const int input = open("/dev/null", O_RDONLY);
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (input < 0 || output < 0 || chdir(folder.c_str()) != 0)
            _exit(127);
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execv(programText.c_str(), argv);
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::vector<CurvePoint>> ReadData(const std::string& text, std::string* failure)
{
    std::vector<CurvePoint> curve;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string hz, re, im, extra;
        if (!(words >> hz))
            continue;
        const std::optional<double> hzValue = ReadNumber(hz);
        const std::optional<double> reValue = (words >> re) ? ReadNumber(re) : std::nullopt;
        const std::optional<double> imValue = (words >> im) ? ReadNumber(im) : std::nullopt;
        if (!hzValue || !reValue || !imValue || (words >> extra)) {
            Fail(failure, "ngspice wrote an unreadable row: " + line);
            return std::nullopt;
        }
        curve.push_back({*hzValue, 20 * std::log10(std::hypot(*reValue, *imValue))});
    }
    if (curve.empty()) {
        Fail(failure, "ngspice wrote no data");
        return std::nullopt;
    }
    return curve;
}

}  // namespace

bool NgspiceOnPath() { return FindProgram("ngspice").has_value(); }

std::optional<std::vector<CurvePoint>> RunNgspice(const std::string& netlist, std::string* failure,
                                                  const std::string& program)
{
    const std::optional<fs::path> found = FindProgram(program);
    if (!found) {
        Fail(failure, program + " is not installed (not found on PATH); tools/install-deps installs ngspice");
        return std::nullopt;
    }
    const TemporaryFolder folder;
    if (folder.Path().empty()) {
        Fail(failure, "no temporary folder for ngspice");
        return std::nullopt;
    }
    const fs::path netlistFile = folder.Path() / "ladder.cir";
    const fs::path log = folder.Path() / "ngspice.log";
    {
        std::ofstream stream(netlistFile, std::ios::binary);
        stream << netlist;
        stream.close();
        if (!stream) {
            Fail(failure, "cannot write " + netlistFile.string());
            return std::nullopt;
        }
    }
    const int status = RunInFolder(*found, folder.Path(), netlistFile, log);
    const fs::path data = folder.Path() / kSpiceDataFile;
    if (status != 0 || !fs::exists(data)) {
        Fail(failure, program + " failed (exit status " + std::to_string(status) + "):\n" + Tail(ReadText(log)));
        return std::nullopt;
    }
    return ReadData(ReadText(data), failure);
}

}  // namespace rx57::test
