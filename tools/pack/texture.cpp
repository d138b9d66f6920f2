#include "pack/texture.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>

#include <fmt/core.h>

#include "pack/image.h"

namespace pack {
namespace {

using Job = std::function<void()>;

/// Rethrows a job's failure once every thread has stopped.
void RunInParallel(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) jobs[index]();
    };
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
}

}  // namespace

std::string Texture::Fingerprint() const {
    std::string plan = fmt::format("{} {} {}", size.width, size.height, padding);
    for (const Cell& cell : cells)
        plan += fmt::format(" {} {} {} {} {}", cell.x, cell.y, cell.size.width, cell.size.height,
                            cell.sprite->svg);
    return fmt::format("{:x}", std::hash<std::string>{}(plan));
}

void WriteTextures(std::span<const Texture> textures, const Path& outputFolder) {
    std::vector<Job> drawing;
    std::vector<Job> saving;
    for (const Texture& texture : textures) {
        const auto image = std::make_shared<Image>(texture.size);
        // Cells never overlap, so threads share an image without a lock.
        for (const Texture::Cell& cell : texture.cells)
            drawing.emplace_back([image, &cell, &texture] {
                image->Paste(Image::Render(*cell.sprite, cell.size), cell.x, cell.y, texture.padding);
            });
        saving.emplace_back([image, file = outputFolder / texture.file] { image->SavePng(file); });
    }
    RunInParallel(drawing);
    RunInParallel(saving);
}

}  // namespace pack
