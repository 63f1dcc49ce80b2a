#pragma once

#include <string>

namespace q5::sim {

// The master side of a pseudo-terminal in raw mode. The simulator also keeps the slave side
// open, so the terminal survives the PC closing and reopening the port.
class PseudoTerminal {
  public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Returns an error text, or an empty text on success.
    std::string Open();
    int MasterFd() const { return master_; }
    const std::string& DevicePath() const { return path_; }

  private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

}  // namespace q5::sim
