// Decodes a JPEG file with libjpeg into RGB pixels, for checking charts.
#pragma once
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

namespace htmltest {

// Decodes a JPEG into packed RGB bytes, row by row from the top, so that tests can look at single
// pixels and at how coarsely the luminance was quantised. read_jpeg() drives libjpeg, and a fatal
// library error comes back to it through fail(), after which it frees the decoder, closes the file
// and returns false.
struct Image {
    int width = 0, height = 0;
    int max_luma_quant = 0;  // largest step of the luminance quantisation table
    std::vector<unsigned char> rgb;
    struct Px {
        int r, g, b;
    };
    // x and y must lie inside the image. In one 10 pixels wide, (2, 1) starts at byte (1 * 10 + 2)
    // * 3 = 36.
    Px at(int x, int y) const {
        std::size_t k = (static_cast<std::size_t>(y) * width + x) * 3;
        return Px{rgb[k], rgb[k + 1], rgb[k + 2]};
    }
};

namespace detail {
struct Err {
    // Must stay first: fail() casts the library's pointer to this member back to the whole Err.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
inline void fail(j_common_ptr c) { std::longjmp(reinterpret_cast<Err*>(c->err)->jump, 1); }
}  // namespace detail

// False when the file is missing or is not a JPEG image libjpeg can read.
inline bool read_jpeg(const std::string& path, Image& img) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    jpeg_decompress_struct cinfo{};
    detail::Err err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    // libjpeg's own error_exit would end the test process.
    err.mgr.error_exit = detail::fail;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(f);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    img.max_luma_quant = 0;
    if (cinfo.quant_tbl_ptrs[0])
        for (int k = 0; k < DCTSIZE2; ++k)
            img.max_luma_quant = std::max(img.max_luma_quant, int(cinfo.quant_tbl_ptrs[0]->quantval[k]));
    // Set between reading the header, which picks a default, and starting the decompression, which
    // uses it.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    img.width = static_cast<int>(cinfo.output_width);
    img.height = static_cast<int>(cinfo.output_height);
    img.rgb.assign(static_cast<std::size_t>(img.width) * img.height * 3, 0);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = img.rgb.data() + static_cast<std::size_t>(cinfo.output_scanline) * img.width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return true;
}

}  // namespace htmltest
