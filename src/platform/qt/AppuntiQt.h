// The desktop's clipboard, as plain text.
#pragma once

#include "platform/Appunti.h"

class AppuntiQt : public IAppunti {
public:
    bool HaTesto() const override;
    std::string Testo() const override;
    void ImpostaTesto(const std::string& testo) override;
    void Svuota() override;
};
