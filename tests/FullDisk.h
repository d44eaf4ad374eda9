#pragma once

#include "engine/AtomicFile.h"

#include <cerrno>

// While one is alive, every whole-file write fails as on a full disk (its temporary is removed).
class FullDisk {
public:
    FullDisk()
        : _previous(Engine::AtomicFile::setSync([](int) {
              errno = ENOSPC;
              return -1;
          })) {}
    ~FullDisk() { Engine::AtomicFile::setSync(_previous); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    Engine::AtomicFile::SyncCall _previous;
};
