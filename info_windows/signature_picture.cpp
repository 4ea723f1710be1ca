#include "info_windows/signature_picture.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>

namespace signature {
namespace {

// libjpeg's own error handler prints and calls exit(). Ours jumps back to the
// decode, which then gives up; its messages (errors and warnings) go nowhere.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void onError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

void quietMessage(j_common_ptr) {}

// Hands out the pixel rows to decode into, once the size is known.
struct Target {
    QImage *image;
    unsigned char *row(int y) const { return image->scanLine(y); }
    bool allocate(int width, int height) const {
        *image = QImage(width, height, QImage::Format_RGB888);
        return !image->isNull();
    }
};

// The libjpeg steps: create a decompressor, read the header, decompress at full
// size to 24-bit RGB, finish, destroy. Only plain data lives in this frame, so
// the jump back from onError skips no destructor. Returns false on any error or
// warning (a warning is how libjpeg reports truncated or damaged data).
bool decodeInto(const unsigned char *data, unsigned long size, const Target &target) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = quietMessage;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = 1;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width > 0x7fff || info.output_height > 0x7fff ||
        !target.allocate(static_cast<int>(info.output_width), static_cast<int>(info.output_height))) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = target.row(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    const bool clean = errors.base.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    return clean;
}

}  // namespace

QImage decodeJpeg(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return {};
    QImage image;
    if (!decodeInto(reinterpret_cast<const unsigned char *>(bytes.constData()),
                    static_cast<unsigned long>(bytes.size()), Target{&image}))
        return {};
    return image;
}

QByteArray embeddedBytes() {
    QFile file(QStringLiteral(":/pictures/signature.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

const QImage &picture() {
    static const QImage decoded = decodeJpeg(embeddedBytes());
    return decoded;
}

}  // namespace signature
