#include "exchange/gzip_pieces.h"

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace climora {
namespace {

// What a piece of packed data unpacks into at a time: as large as a piece of a file read.
constexpr std::size_t unpacked_piece = 256 * 1024;

// One gzip stream after another, unpacked as the packed bytes come.
class Unpacker {
public:
    explicit Unpacker(const UnpackLimit& limit)
        : limit_(limit), most_(static_cast<std::size_t>(limit.limit_mib) * 1024 * 1024),
          out_(new unsigned char[unpacked_piece]) {
        // 16 + the largest window: gzip's header and checksum, and any window a gzip writer may choose.
        initialised_ = inflateInit2(&stream_, 16 + MAX_WBITS) == Z_OK;
        if (!initialised_) failure_ = Failure{limit_.path + ": no memory to unpack it"};
    }
    ~Unpacker() {
        if (initialised_) inflateEnd(&stream_);
    }
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    // Unpacks the bytes, handing what they give to take; false to stop (take said so, or the data is
    // damaged or unpacks past the limit).
    bool feed(std::string_view bytes, const std::function<bool(std::string_view)>& take) {
        if (failure_) return false;
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream_.avail_in = static_cast<uInt>(bytes.size());
        for (;;) {
            if (ended_) {
                if (stream_.avail_in == 0) return true;
                // More after the end of a stream: the next stream starts there.
                inflateReset(&stream_);
                ended_ = false;
            }
            stream_.next_out = out_.get();
            stream_.avail_out = static_cast<uInt>(unpacked_piece);
            const int status = inflate(&stream_, Z_NO_FLUSH);
            // What came before damage or the limit is handed over first, up to the limit: the reader then
            // sees the same text, and finds the same fault in it, however the packed bytes were split.
            const std::size_t given = unpacked_piece - stream_.avail_out;
            const std::size_t handed = std::min(given, most_ - unpacked_);
            unpacked_ += handed;
            if (handed > 0 && !take(std::string_view(reinterpret_cast<const char*>(out_.get()), handed))) {
                stopped_ = true;
                return false;
            }
            if (handed < given)
                return fail(Failure{limit_.path + ": the file unpacks to more than " + std::to_string(limit_.limit_mib) +
                                    " MiB, " + limit_.if_too_large});
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return fail(damaged(status));
            ended_ = status == Z_STREAM_END;
            // Room left in the piece: all the bytes given are unpacked and all they give handed over.
            if (!ended_ && stream_.avail_out != 0) return true;
        }
    }

    // How the unpacking ended: whole, stopped by take, or failed with its reason.
    Status finish() const {
        if (failure_) return *failure_;
        if (!ended_ && !stopped_)
            return Failure{limit_.path + ": the compressed file ends before its data does; it was cut short, as a "
                                         "download that did not finish is"};
        return Done{};
    }

private:
    Failure damaged(int status) const {
        const std::string why = stream_.msg ? stream_.msg : status == Z_MEM_ERROR ? "no memory" : "a fault of its data";
        return Failure{limit_.path + ": the compressed data is damaged (" + why + "); it is no whole gzip file"};
    }
    bool fail(Failure failure) {
        failure_ = std::move(failure);
        return false;
    }

    const UnpackLimit& limit_;
    const std::size_t most_;
    z_stream stream_{};
    bool initialised_ = false;
    std::unique_ptr<unsigned char[]> out_;
    std::optional<Failure> failure_;
    std::size_t unpacked_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
};

enum class Packing { not_known_yet, plain, gzip };

}  // namespace

bool is_gzip(std::string_view start) { return start.size() >= 2 && start[0] == '\x1F' && start[1] == '\x8B'; }

TextPieces unpacked_pieces(TextPieces packed, UnpackLimit limit) {
    return [packed = std::move(packed), limit = std::move(limit)](const std::function<bool(std::string_view)>& take) {
        constexpr std::size_t magic = 2;
        Packing packing = Packing::not_known_yet;
        std::string head;  // the first bytes, until they tell the packing (a piece may hold only one)
        std::optional<Unpacker> unpacker;
        auto hand_on = [&](std::string_view bytes) {
            return packing == Packing::plain ? take(bytes) : unpacker->feed(bytes, take);
        };
        const Status read = packed([&](std::string_view piece) {
            if (packing == Packing::not_known_yet) {
                const std::size_t wanted = std::min(magic - head.size(), piece.size());
                head.append(piece.substr(0, wanted));
                piece.remove_prefix(wanted);
                if (head.size() < magic) return true;
                packing = is_gzip(head) ? Packing::gzip : Packing::plain;
                if (packing == Packing::gzip) unpacker.emplace(limit);
                if (!hand_on(head)) return false;
            }
            return piece.empty() || hand_on(piece);
        });
        if (!read) return read;
        // A text shorter than the magic is plain text.
        if (packing == Packing::not_known_yet && !head.empty()) take(head);
        if (packing == Packing::gzip) return unpacker->finish();
        return Status(Done{});
    };
}

}  // namespace climora
