#include "streams.h"

#include "wheels/files/wheelfile.h"
#include "wheels/files/wheelread.h"

#include <istream>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wheeltool {

namespace {

constexpr std::string_view standardInputName = "intrarea standard";

} // namespace

std::string shownFile(const std::string& name) {
    return name == standardStream ? std::string(standardInputName) : shown(name);
}

wheel::TextSource Input::source(const std::string& name) {
    if (name != standardStream) {
        return {name, {}};
    }
    if (used_) {
        throw UsageError("intrarea standard (-) poate fi citita o singura data");
    }
    used_ = true;
    if (standardInput_ == nullptr) {
        throw UsageError("intrarea standard nu poate fi citita aici");
    }
    return {std::string(standardInputName), [in = standardInput_](char* buffer, std::size_t size) {
                in->read(buffer, static_cast<std::streamsize>(size));
                if (in->bad()) {
                    throw wheel::WheelReadError(std::string(standardInputName) + ": nu pot citi");
                }
                return static_cast<std::size_t>(in->gcount());
            }};
}

std::string Input::text(const std::string& name) { return wheel::readWheelText(source(name)); }

wheel::WheelDocument Input::document(const std::string& name) {
    const wheel::TextSource from = source(name);
    return wheel::parseWheelDocument(wheel::readWheelText(from), from.shownName());
}

std::optional<std::string> outputFile(const Arguments& arguments) {
    const auto file = arguments.value("-o");
    if (!file || *file == standardStream) {
        return std::nullopt;
    }
    return file;
}

WheelFormat outputFormat(const Arguments& arguments) {
    if (const auto format = arguments.value("--format")) {
        if (*format == "text") {
            return WheelFormat::text;
        }
        if (*format == "calculator") {
            return WheelFormat::calculator;
        }
        if (*format == "roata") {
            return WheelFormat::document;
        }
        throw UsageError("--format: " + shown(*format) + " nu este un format (text, calculator sau roata)");
    }
    const auto file = outputFile(arguments);
    if (!file) {
        return WheelFormat::text;
    }
    return wheel::isDocumentName(*file) ? WheelFormat::document : WheelFormat::calculator;
}

std::string plainWheelText(const wheel::WheelState& state) {
    std::string header = wheel::wheelHeader(state);
    while (!header.empty() && (header.back() == '\n' || header.back() == '\r')) {
        header.pop_back();
    }
    std::string text = header + '\n';
    text.reserve(text.size() + static_cast<std::size_t>(state.ticketCount) * 18);
    for (std::int32_t i = 1; i <= state.ticketCount; ++i) {
        std::string line = wheel::ticketText(state.tickets[i]);
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        text += line;
        text += '\n';
    }
    return text;
}

std::string standardOutputProblem(int descriptor) {
    if (descriptor < 0) {
        return {};
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0) {
        return "iesirea standard este inchisa";
    }
    if ((flags & O_ACCMODE) == O_RDONLY) {
        return "iesirea standard este deschisa doar pentru citire";
    }
    if (readerHasGone(descriptor)) {
        return "nimeni nu mai citeste iesirea standard";
    }
    return {};
}

bool readerHasGone(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !(S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode))) {
        return false;
    }
    pollfd poll{descriptor, POLLOUT, 0};
    return ::poll(&poll, 1, 0) == 1 && (poll.revents & (POLLERR | POLLHUP)) != 0;
}

} // namespace wheeltool
