// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/jpeg.h"

#include "data/traduccion.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <jerror.h>

namespace components {

namespace {

// Pictures beyond this many pixels are refused from their header, before any
// pixel memory is spent: 256 MiB of 32-bit pixels, the most Qt's own readers
// allocate for one picture.
constexpr unsigned long long kMaxPixels = 64ull << 20;
// What libjpeg itself may allocate: a progressive picture keeps all its
// coefficients in memory until the last scan.
constexpr long kMaxMemoriaJpeg = 256l << 20;
// Real progressive pictures have a dozen scans; thousands of tiny ones would
// make decoding crawl.
constexpr int kMaxPasadas = 500;

// libjpeg's default error handler ends the process; this one jumps back to
// the decoder with the message.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own reasons are English: the caller says the picture is damaged,
// and only the reasons of ours (too large, too many scans) are told.
extern "C" void JumpOnError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    errors->message[0] = '\0';
    std::longjmp(errors->jump, 1);
}

// libjpeg reports its progress here, scan by scan.
extern "C" void CountScans(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number <= kMaxPasadas) return;
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::snprintf(errors->message, sizeof errors->message, "%s", _("la imagen tiene demasiadas pasadas"));
    std::longjmp(errors->jump, 1);
}

// A truncated file or damaged picture data only raise warnings, and the
// picture comes out grey or garbled: treat them as the errors they are. Other
// warnings (stray bytes between markers and the like) are let pass, as many
// good pictures have them.
extern "C" void StopAtDamage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    const int code = cinfo->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE) JumpOnError(cinfo);
}

// Adobe CMYK files store the inks inverted.
void CmykRowToRgb32(unsigned char* row, int width) {
    auto* out = reinterpret_cast<QRgb*>(row);
    for (int x = 0; x < width; ++x) {
        const unsigned char* p = row + x * 4;
        const int k = p[3];
        out[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
    }
}

// Only plain objects live in this frame, so the jump back from libjpeg skips
// no destructor. Returns false with the reason in message.
bool Decode(const QByteArray& data, QImage& image, const TProgressHandler& progress,
            char (&message)[JMSG_LENGTH_MAX]) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    jpeg_progress_mgr scans;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JumpOnError;
    errors.pub.emit_message = StopAtDamage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::memcpy(message, errors.message, sizeof message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxMemoriaJpeg;
    scans.progress_monitor = CountScans;
    cinfo.progress = &scans;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    // The header gives the size: a picture too large is refused before
    // decompression starts allocating for it.
    jpeg_calc_output_dimensions(&cinfo);
    const unsigned long long pixels = 1ull * cinfo.output_width * cinfo.output_height;
    if (pixels > kMaxPixels) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, sizeof message, "%s", _("la imagen es demasiado grande"));
        return false;
    }
    jpeg_start_decompress(&cinfo);
    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                   QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, sizeof message, "%s", _("la imagen es demasiado grande"));
        return false;
    }
    const int height = static_cast<int>(cinfo.output_height);
    int lastPercent = -1;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (cmyk) CmykRowToRgb32(row, image.width());
        const int percent = static_cast<int>(cinfo.output_scanline * 100ull / height);
        if (progress && percent != lastPercent) progress(percent);
        lastPercent = percent;
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, const TProgressHandler& progress) {
    QImage image;
    char message[JMSG_LENGTH_MAX] = {};
    if (!Decode(data, image, progress, message)) throw EPictureError(message);
    return image;
}

} // namespace components
