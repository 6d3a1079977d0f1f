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
    // Hands what was written so far on to the reader.
    virtual void flush() = 0;
};

// Writes to file descriptor 1 through a buffer of its own, so a run of a million lines costs a
// few hundred writes; flush() is called by the run's progress ticks and at its end, so a reader
// sees the lines within a fraction of a second of their making. A failed write (a closed pipe)
// drops the rest of the output and never stops the run. Where stdout is a terminal, each line
// is shown as terminalText gives it; a pipe or a file gets the raw bytes.
class StdoutLines : public LineOutput {
public:
    StdoutLines();
    ~StdoutLines() override;
    void writeLine(std::string_view line) override;
    void flush() override;

private:
    std::string buffer_;
    bool broken_ = false;
    bool terminal_;
};

} // namespace extora
