#pragma once

#include <string>
#include <string_view>

namespace extora {

// Where result lines go besides the list box: the command line's stdout for "--verbose" and the
// dry run. Each line is written as raw bytes followed by LF.
class LineOutput {
public:
    virtual ~LineOutput() = default;
    virtual void writeLine(std::string_view line) = 0;
    // Whether the reader asked for one JSON object per line ("--json") in place of the text
    // lines: a writer then hands each record to writeRecord and no line to writeLine.
    virtual bool wantsJson() const { return false; }
    // A record (a JsonLine's text) as it is, with the line end: never escaped, since it is
    // printable ASCII already.
    virtual void writeRecord(std::string_view record) { writeLine(record); }
    // Hands what was written so far on to the reader.
    virtual void flush() = 0;
};

// What the reader of stdout asked for on the command line.
struct StdoutFormat {
    bool json = false;     // "--json": records in place of the lines
    bool nulEnded = false; // "-0", "--null": each line and record ends with NUL, not LF
};

// Writes to file descriptor 1 through a buffer of its own, so a run of a million lines costs a
// few hundred writes; flush() is called by the run's progress ticks and at its end, so a reader
// sees the lines within a fraction of a second of their making. A failed write (a closed pipe, a
// full disk, a closed stdout) drops the rest of the output and never stops the run; error()
// tells it afterwards. Where stdout is a terminal, each line is shown as terminalText gives it;
// a pipe or a file gets the raw bytes, which with NUL ends hold any name whole.
class StdoutLines : public LineOutput {
public:
    // `closed`: the program was started with descriptor 1 closed (and something else, such as
    // /dev/null, now holds the number): every line is lost, with EBADF.
    explicit StdoutLines(bool closed = false, StdoutFormat format = {});
    ~StdoutLines() override;
    void writeLine(std::string_view line) override;
    bool wantsJson() const override { return format_.json; }
    void writeRecord(std::string_view record) override;
    void flush() override;
    // The errno of the first write that failed; 0 while every line was written.
    int error() const { return error_; }

private:
    std::string buffer_;
    bool broken_ = false;
    bool closed_;
    StdoutFormat format_;
    int error_ = 0;
    bool terminal_;
};

} // namespace extora
