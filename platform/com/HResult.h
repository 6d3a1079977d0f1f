#pragma once

#include <cstdint>

// The result of a platform call: negative values are failures, every other value a success.
using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

constexpr bool SUCCEEDED(HRESULT hr) {
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr) {
    return hr < 0;
}

// A failure carrying an errno value, so that a caller can tell "not found" from "permission
// denied": EACCES and EPERM give E_ACCESSDENIED, ENOMEM gives E_OUTOFMEMORY, errno 0 gives E_FAIL,
// any other value a code of its own (facility 0xEE, the errno in the low 16 bits).
HRESULT hresultFromErrno(int error);

// The errno inside a result made by hresultFromErrno (EACCES for E_ACCESSDENIED), else 0.
int errnoFromHresult(HRESULT hr);
