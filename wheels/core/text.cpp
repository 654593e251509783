#include "wheels/core/text.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace wheel {
namespace {

// The length of the well-formed UTF-8 sequence of a printable character
// (U+00A0 and up, no surrogates, none that shows nothing) at the start of
// `bytes`, or 0.
std::size_t printableSequence(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    const std::uint32_t smallest[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool wellFormed = code >= smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    // Characters that show nothing (a byte order mark, zero widths, a soft
    // hyphen) or turn the text's direction: a message quoting them would
    // hide what is there.
    const bool invisible = code == 0xAD || code == 0xFEFF || (code >= 0x200B && code <= 0x200F) ||
                           (code >= 0x202A && code <= 0x202E) || (code >= 0x2060 && code <= 0x2069);
    return wellFormed && !invisible ? length : 0;
}

} // namespace

std::string printableExcerpt(std::string_view bytes, std::size_t maxCharacters) {
    std::string text;
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (characters == maxCharacters) {
            return text + "...";
        }
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
            ++at;
        } else if (const std::size_t length = c >= 0x80 ? printableSequence(bytes.substr(at)) : 0; length > 0) {
            text.append(bytes.substr(at, length));
            at += length;
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            text += c == '\n' ? std::string("\\n")
                    : c == '\r' ? std::string("\\r")
                    : c == '\t' ? std::string("\\t")
                                : std::string{'\\', 'x', hex[c >> 4], hex[c & 15]};
            ++at;
        }
        ++characters;
    }
    return text;
}

std::string systemErrorText(int error) {
    switch (error) {
    case ENOENT: return "dosarul sau fisierul nu exista";
    case EACCES:
    case EPERM: return "nu ai drept de scriere";
    case EROFS: return "discul poate fi doar citit";
    case ENOSPC: return "discul este plin";
    case EDQUOT: return "ai depasit spatiul de disc permis";
    case EISDIR: return "este un dosar";
    case ENOTDIR: return "o parte a caii nu este un dosar";
    case ENAMETOOLONG: return "numele este prea lung";
    case ELOOP: return "prea multe legaturi simbolice (o bucla?)";
    case ENXIO: return "nimeni nu citeste din el";
    case EPIPE: return "cel care citea s-a oprit";
    case EEXIST: return "exista deja";
    case EIO: return "eroare de intrare/iesire a discului";
    case EFBIG: return "fisierul ar fi prea mare";
    default: return std::string("eroare de sistem ") + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

} // namespace wheel
