// Decoding all settings of one image and encoding them back for a file, side by side with
// loading the same codeplug from a .cp file (parse, checks, decode).
//
//   build/bin/bench_decode_encode [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "model/code_message_sink.h"
#include "model/codeplug_file.h"
#include "model/decode_all.h"
#include "model/encode_all.h"
#include "model/factory_default.h"

namespace {

// A 128-code GSM codeplug whose settings bytes are busy, so that no codec takes a short path.
q5::Codeplug BusyCodeplug() {
    q5::PagerIdentity identity;
    identity.productionType = q5::kProductionGsm;
    identity.capacityIndex = 4;
    identity.dualFrequency = true;
    q5::Codeplug codeplug;
    codeplug.image = q5::MakeFactoryDefaultImage(identity);
    std::mt19937 random(1);
    for (std::size_t at = q5::kBlockBStart; at < 6624; ++at)
        codeplug.image.SetByte(at, static_cast<std::uint8_t>(random()));
    for (std::size_t at = q5::kBlockCStart; at < 33272; ++at)
        codeplug.image.SetByte(at, static_cast<std::uint8_t>(random()));
    q5::LoadFieldOffsets(codeplug, codeplug.image.ModelCode());
    q5::LoadSectionPointers(codeplug);
    return codeplug;
}

void BM_DecodeAll(benchmark::State& state) {
    q5::Codeplug codeplug = BusyCodeplug();
    q5::SilentMessageSink messages;
    for (auto _ : state) {
        if (q5::DecodeAll(codeplug, messages) != 0) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(codeplug.settings);
    }
}
BENCHMARK(BM_DecodeAll)->Unit(benchmark::kMicrosecond);

void BM_EncodeAllForFile(benchmark::State& state) {
    q5::Codeplug codeplug = BusyCodeplug();
    q5::SilentMessageSink messages;
    q5::DecodeAll(codeplug, messages);
    for (auto _ : state) {
        q5::EncodeAllForFile(codeplug);
        benchmark::DoNotOptimize(codeplug.image);
    }
}
BENCHMARK(BM_EncodeAllForFile)->Unit(benchmark::kMicrosecond);

void BM_DecodePlusEncode(benchmark::State& state) {
    q5::Codeplug codeplug = BusyCodeplug();
    q5::SilentMessageSink messages;
    for (auto _ : state) {
        if (q5::DecodeAll(codeplug, messages) != 0) state.SkipWithError("decode failed");
        q5::EncodeAllForFile(codeplug);
        benchmark::DoNotOptimize(codeplug.image);
    }
}
BENCHMARK(BM_DecodePlusEncode)->Unit(benchmark::kMicrosecond);

// The reference: loading the same codeplug from a .cp file.
void BM_LoadCodeplugFile(benchmark::State& state) {
    q5::Codeplug source = BusyCodeplug();
    q5::SilentMessageSink messages;
    q5::DecodeAll(source, messages);
    q5::EncodeAllForFile(source);
    const auto file = std::filesystem::temp_directory_path() / "q5qel-bench-decode-encode.cp";
    q5::WriteCodeplugImageFile(source.image, file);
    for (auto _ : state) {
        q5::Codeplug codeplug;
        q5::OpenCodeplugIdentity open;
        if (q5::LoadCodeplugFile(codeplug, open, file, messages) != 1)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(codeplug.settings);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadCodeplugFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
