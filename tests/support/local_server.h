#pragma once

#include <httplib.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace dravelund {

// A real web server on a free port of this machine. Add its handlers, and then start it.
class LocalServer : public httplib::Server {
public:
    ~LocalServer() override {
        if (_thread.joinable()) stop();
    }

    void Start() {
        setenv("no_proxy", "127.0.0.1", true);
        _port = bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { listen_after_bind(); });
        while (_port > 0 && !is_running())
            std::this_thread::yield();
    }

    int Port() const { return _port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _port = 0;
    std::jthread _thread;
};

} // namespace dravelund
