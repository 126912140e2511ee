#pragma once
// The library's module: the lock count that DllCanUnloadNow reads, and the
// class table (TobbleLzw, TobbleWav, TobblePic) with one cached factory per class.

#include <atomic>
#include <mutex>

#include "platform/com/interfaces.h"

namespace tobble {

class Module {
public:
  // One count per live object and per client reference held on a factory.
  void lock() { locks_.fetch_add(1, std::memory_order_relaxed); }
  void unlock() { locks_.fetch_sub(1, std::memory_order_acq_rel); }
  long lockcount() const { return locks_.load(std::memory_order_acquire); }

  // DllGetClassObject: E_POINTER, CLASS_E_CLASSNOTAVAILABLE, or the factory's QueryInterface.
  HRESULT getclassobject(REFCLSID clsid, REFIID riid, void** ppv);
  // DllCanUnloadNow: S_OK when nothing is locked, else S_FALSE.
  HRESULT cannowunload() const { return lockcount() == 0 ? S_OK : S_FALSE; }
  // Drops the cached factories (the library is going away).
  void releasefactories();

private:
  std::atomic<long> locks_{0};
  std::mutex factorylock_;
};

Module& module();

} // namespace tobble
