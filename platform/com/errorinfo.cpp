/*
 * Keeps one error object per thread and moves it between the code that reports a failure and the
 * client that reads it. seterror fills a new object through ICreateErrorInfo, then stores its
 * IErrorInfo side in the thread's slot with SetErrorInfo. takeerror empties the slot through
 * GetErrorInfo and copies the fields out as UTF-8. Reference counts carry the ownership: the slot
 * holds one reference, and reading hands that reference to the reader.
 */
#include "platform/com/errorinfo.h"

#include <atomic>
#include <new>
#include <string>
#include <utility>

namespace {

// The runtime's error object: written through ICreateErrorInfo, read through IErrorInfo.
class ErrorObject final : public IErrorInfo, public ICreateErrorInfo {
public:
  // Both bases bring their own IUnknown, so IID_IUnknown is answered with the IErrorInfo side
  // whichever side is asked. This keeps the object's identity pointer the same.
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv)
      return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IErrorInfo) {
      *ppv = static_cast<IErrorInfo*>(this);
    } else if (riid == IID_ICreateErrorInfo) {
      *ppv = static_cast<ICreateErrorInfo*>(this);
    } else {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    // The decremented value is kept in a local because the object may be gone by the return.
    ULONG n = --refs_;
    if (n == 0)
      delete this;
    return n;
  }

  HRESULT GetGUID(GUID* pGUID) override {
    if (!pGUID)
      return E_POINTER;
    *pGUID = guid_;
    return S_OK;
  }
  HRESULT GetSource(BSTR* out) override { return copy(source_, out); }
  HRESULT GetDescription(BSTR* out) override { return copy(description_, out); }
  HRESULT GetHelpFile(BSTR* out) override { return copy(helpfile_, out); }
  HRESULT GetHelpContext(DWORD* out) override {
    if (!out)
      return E_POINTER;
    *out = helpcontext_;
    return S_OK;
  }

  HRESULT SetGUID(REFGUID guid) override {
    guid_ = guid;
    return S_OK;
  }
  HRESULT SetSource(LPOLESTR text) override { return assign(source_, text); }
  HRESULT SetDescription(LPOLESTR text) override { return assign(description_, text); }
  HRESULT SetHelpFile(LPOLESTR text) override { return assign(helpfile_, text); }
  HRESULT SetHelpContext(DWORD context) override {
    helpcontext_ = context;
    return S_OK;
  }

private:
  // Private, so that outside code can end the object only through Release.
  ~ErrorObject() = default;

  // The caller owns the returned string. An empty field still gives a non-null BSTR of length 0,
  // so a null result means that memory ran out.
  static HRESULT copy(const std::u16string& text, BSTR* out) {
    if (!out)
      return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
  }
  // A null text clears the field. The new string is built before the assignment, so the field
  // keeps its old value when memory runs out, and the exception does not cross the interface.
  static HRESULT assign(std::u16string& field, LPOLESTR text) {
    try {
      field = text ? std::u16string(text) : std::u16string();
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    return S_OK;
  }

  // Error objects may be handed between threads, so the count is atomic.
  std::atomic<ULONG> refs_{1};
  GUID guid_ = GUID_NULL;
  std::u16string source_;
  std::u16string description_;
  std::u16string helpfile_;
  DWORD helpcontext_ = 0;
};

// The thread's current error object; the holder owns one reference.
struct CurrentError {
  IErrorInfo* info = nullptr;
  ~CurrentError() {
    if (info)
      info->Release();
  }
};
// Destroyed at thread exit, which releases an error nobody collected.
thread_local CurrentError current;

} // namespace

extern "C" {

HRESULT CreateErrorInfo(ICreateErrorInfo** pperrinfo) {
  if (!pperrinfo)
    return E_POINTER;
  // The object starts with a count of 1, and that reference goes to the caller.
  auto* object = new (std::nothrow) ErrorObject;
  *pperrinfo = object ? static_cast<ICreateErrorInfo*>(object) : nullptr;
  return object ? S_OK : E_OUTOFMEMORY;
}

HRESULT SetErrorInfo(ULONG dwReserved, IErrorInfo* perrinfo) {
  if (dwReserved != 0)
    return E_INVALIDARG;
  // The new reference is taken before the old one is dropped. Setting the same object again with a
  // count of 1 goes to 2 and back to 1 instead of deleting it.
  if (perrinfo)
    perrinfo->AddRef();
  IErrorInfo* old = current.info;
  current.info = perrinfo;
  if (old)
    old->Release();
  return S_OK;
}

HRESULT GetErrorInfo(ULONG dwReserved, IErrorInfo** pperrinfo) {
  if (!pperrinfo)
    return E_POINTER;
  if (dwReserved != 0)
    return E_INVALIDARG;
  *pperrinfo = current.info;
  // No AddRef here: the slot's own reference moves to the caller, who must release it.
  current.info = nullptr;
  return *pperrinfo ? S_OK : S_FALSE;
}

} // extern "C"

namespace com {

HRESULT seterror(const std::string& descriptionutf8, const std::string& sourceutf8, const GUID& iid) {
  ICreateErrorInfo* create = nullptr;
  HRESULT hr = CreateErrorInfo(&create);
  if (FAILED(hr))
    return hr;
  try {
    std::u16string description = toutf16(descriptionutf8);
    create->SetDescription(description.data());
    if (!sourceutf8.empty()) {
      std::u16string source = toutf16(sourceutf8);
      create->SetSource(source.data());
    }
  } catch (const std::bad_alloc&) {
    create->Release();
    return E_OUTOFMEMORY;
  }
  create->SetGUID(iid);
  IErrorInfo* info = nullptr;
  // The count goes from 1 to 2 here and back to 1 when create is released. SetErrorInfo adds the
  // slot's reference, and the last Release leaves just that one.
  hr = create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info));
  create->Release();
  if (FAILED(hr))
    return hr;
  SetErrorInfo(0, info);
  info->Release();
  return S_OK;
}

std::optional<ErrorDetails> takeerror() {
  IErrorInfo* info = nullptr;
  if (GetErrorInfo(0, &info) != S_OK || !info)
    return std::nullopt;
  ErrorDetails details;
  BSTR text = nullptr;
  if (SUCCEEDED(info->GetDescription(&text)))
    details.description = bstrtoutf8(text);
  // The exchange resets text to null, so a next getter that fails without writing it does not lead
  // to freeing the same string twice.
  SysFreeString(std::exchange(text, nullptr));
  if (SUCCEEDED(info->GetSource(&text)))
    details.source = bstrtoutf8(text);
  SysFreeString(std::exchange(text, nullptr));
  if (SUCCEEDED(info->GetHelpFile(&text)))
    details.helpfile = bstrtoutf8(text);
  SysFreeString(text);
  info->GetGUID(&details.guid);
  info->GetHelpContext(&details.helpcontext);
  info->Release();
  return details;
}

} // namespace com
