#pragma once
// A grey progressive JPEG of a chosen number of scans, every one of them valid: the DC scan, then
// one scan per AC coefficient, then refinements of those coefficients' last bit. A decoder reads
// it as a picture; only the count of its scans is out of the ordinary.
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace quorp::testing {

inline constexpr int kMostScansOfManyScanJpeg = 127;

// `scans` from 1 to kMostScansOfManyScanJpeg.
inline std::string ManyScanJpeg(int width, int height, int scans) {
    std::vector<jpeg_scan_info> script;
    auto add = [&](int Ss, int Se, int Ah, int Al) {
        jpeg_scan_info scan{};
        scan.comps_in_scan = 1;
        scan.component_index[0] = 0;
        scan.Ss = Ss;
        scan.Se = Se;
        scan.Ah = Ah;
        scan.Al = Al;
        script.push_back(scan);
    };
    // Up to 64 scans each coefficient is sent whole; beyond, all but their last bit, then that bit.
    const bool refined = scans > 64;
    add(0, 0, 0, 0);
    for (int k = 1; k <= 63 && static_cast<int>(script.size()) < scans; ++k) add(k, k, 0, refined ? 1 : 0);
    for (int k = 1; static_cast<int>(script.size()) < scans; ++k) add(k, k, 1, 0);

    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = static_cast<JDIMENSION>(width);
    encoder.image_height = static_cast<JDIMENSION>(height);
    encoder.input_components = 1;
    encoder.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 90, TRUE);
    encoder.scan_info = script.data();
    encoder.num_scans = static_cast<int>(script.size());
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width));
    while (encoder.next_scanline < encoder.image_height) {
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<JSAMPLE>((x * 13 + encoder.next_scanline * 7) % 251);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string jpeg(reinterpret_cast<char*>(bytes), size);
    std::free(bytes);
    return jpeg;
}

}  // namespace quorp::testing
