// kqf: writes model files from their text description, prints their chunk
// tree and checks them.
//   kqf write <description.txt> <out.kqf>
//   kqf dump <file.kqf>
//   kqf check <file.kqf>
#include "kqf/kqf_writer.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

bool ReadAll(const std::string& path, std::string& data)
{
    // Binary mode keeps the bytes as they are, without newline translation. An empty file is a
    // success with empty data; false means that it could not be opened.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

int Usage()
{
    std::cerr << "usage: kqf write <description.txt> <out.kqf> | kqf dump <file.kqf> | kqf check <file.kqf>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return Usage();
    const std::string cmd = argv[1];
    std::string data;
    // Every command takes its input from argv[2], so it is read before the command is looked at;
    // an unreadable file is reported even when the command is unknown.
    if (!ReadAll(argv[2], data)) {
        std::cerr << "kqf: cannot read " << argv[2] << "\n";
        return 1;
    }
    if (cmd == "write") {
        if (argc != 4) return Usage();
        kqf::Model model;
        std::string error;
        if (!kqf::ParseText(data, model, error)) {
            std::cerr << argv[2] << ": " << error << "\n";
            return 1;
        }
        kqf::WriteResult r = kqf::Write(model);
        if (!r.ok()) {
            std::cerr << argv[2] << ": " << r.error << "\n";
            return 1;
        }
        // Notes go to stderr and leave the exit code alone.
        for (const std::string& n : r.notes) std::cerr << argv[2] << ": " << n << "\n";
        // Opening truncates the target, so it waits until parsing and Write have succeeded; a
        // faulty description leaves an existing file untouched.
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(r.bytes.data()), static_cast<std::streamsize>(r.bytes.size()));
        // One test covers a failed open, write or flush, since the stream stays in its failed
        // state.
        if (!out.flush()) {
            std::cerr << "kqf: cannot write " << argv[3] << "\n";
            return 1;
        }
        return 0;
    }
    if (cmd == "dump" || cmd == "check") {
        std::vector<uint8_t> bytes(data.begin(), data.end());
        std::string error;
        std::string tree = kqf::Dump(bytes, error);
        // Printed before the error test, so dump still shows whatever tree came back with an
        // error.
        if (cmd == "dump") std::cout << tree;
        if (!error.empty()) {
            std::cerr << argv[2] << ": " << error << "\n";
            return 1;
        }
        return 0;
    }
    return Usage();
}
