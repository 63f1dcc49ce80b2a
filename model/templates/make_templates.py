#!/usr/bin/env python3
"""Builds the English and German codeplug language templates from their source texts.

Writes a C++ source file defining kEnglishTemplateBytes and kGermanTemplateBytes: each the
238 bytes of image offsets 2322..2559 followed by the 32256 bytes of 33280..65535.

usage: make_templates.py COMMON ENGLISH GERMAN OUTPUT
"""

import sys

CHARSET_START = 2322
CHARSET_END = 2560
PARAMETERS_START = 2335
PARAMETERS_END = 2540
PROMPT_START = 33280
PROMPT_END = 65536

ICONS_START = 33280
# Prompt-block directory at 2540: (start, size) of parts 1, 2, 3 and 4.
PROMPT_PARTS = [(39424, 11008), (50432, 14848), (39424, 0), (65280, 256)]
MENU_START = 39424        # prompt part 1
MESSAGES_START = 50432    # prompt part 2
SETTINGS_START = 65280    # prompt part 4
SLOT_SIZE = 22
TEXT_LENGTH = 21
PROGRAM_STAMP_AT = 39802
FILE_STAMP_AT = 39824
# Settings kept in prompt part 4 that always hold the same pair of bytes.
SETTINGS_CONSTANTS = {65369: (248, 1), 65372: (247, 1)}
# The byte 2556 and 2557 hold in both templates: characters per line and text lines.
SHARED_DISPLAY_BYTES = (21, 4)

# Pager bytes of the German national characters: the texts of the German template use them.
GERMAN_PAIRS = {"§": 0x40, "Ä": 0x5B, "Ö": 0x5C, "Ü": 0x5D,
                "ä": 0x7B, "ö": 0x7C, "ü": 0x7D, "ß": 0x7E}


class TemplateError(Exception):
    pass


def content_lines(path):
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            text = line.rstrip("\r\n")
            # "# " opens a comment line; icon rows start with a bare "#".
            stripped = text.strip()
            if not stripped or stripped == "#" or stripped.startswith("# "):
                continue
            yield number, text


def hex_bytes(text, where):
    try:
        return [int(token, 16) for token in text.split("# ")[0].split()]
    except ValueError as error:
        raise TemplateError(f"{where}: {error}") from None


def read_common(path):
    parameters, icons, section, icon_rows = [], [], None, []
    for number, line in content_lines(path):
        where = f"{path}:{number}"
        if line.startswith("["):
            section = line.strip("[]").split()
            if section[0] == "icon":
                icon_rows = []
                icons.append((section[1], icon_rows))
            continue
        if section == ["charset-parameters"]:
            parameters += hex_bytes(line, where)
        elif section and section[0] == "icon":
            if len(line) != 8 or set(line) - {"#", "."}:
                raise TemplateError(f"{where}: an icon row is 8 of '#' and '.'")
            icon_rows.append(line)
        else:
            raise TemplateError(f"{where}: text outside a section")
    if len(parameters) > PARAMETERS_END - PARAMETERS_START:
        raise TemplateError(f"{path}: too many character-set parameters")
    for name, rows in icons:
        if len(rows) != 8:
            raise TemplateError(f"{path}: icon {name} needs 8 rows")
    return parameters, icons


def pack_icon(rows):
    # One byte per column; bit n is row n, set for a dark pixel.
    return [sum(1 << n for n in range(8) if rows[n][x] == "#") for x in range(8)]


def encode_text(text, pairs, where):
    if len(text) > TEXT_LENGTH:
        raise TemplateError(f"{where}: '{text}' is longer than {TEXT_LENGTH} characters")
    out = []
    for char in text:
        if char in pairs:
            out.append(pairs[char])
        elif " " <= char <= "~":
            if char != char.upper():
                raise TemplateError(f"{where}: '{text}' is not upper case")
            out.append(ord(char))
        else:
            raise TemplateError(f"{where}: the pager cannot show '{char}'")
    return out + [0x20] * (TEXT_LENGTH - len(out)) + [0]


def slot_table(texts):
    table = [len(texts) & 0xFF, len(texts) >> 8, SLOT_SIZE, 0]
    for text in texts:
        table += text
    return table


def read_language(path, pairs):
    language, charset, section = None, None, None
    tables = {"menu": [], "messages": []}
    stamps = {}
    for number, line in content_lines(path):
        where = f"{path}:{number}"
        if line.startswith("["):
            section = line.strip("[]")
            if section not in tables:
                raise TemplateError(f"{where}: unknown section {section}")
            continue
        if section is None:
            key, _, value = line.partition(" ")
            if key == "language":
                language = int(value)
            elif key == "charset":
                charset = hex_bytes(value, where)
            else:
                raise TemplateError(f"{where}: unknown setting {key}")
            continue
        if line.startswith("stamp "):
            name, _, value = line[len("stamp "):].partition("=")
            stamps[name.strip()] = len(tables[section])
            line = value.strip()
        tables[section].append(encode_text(line, pairs, where))
    if language is None or charset is None or len(charset) != 13:
        raise TemplateError(f"{path}: needs a language and 13 charset bytes")
    menu_at = lambda slot: MENU_START + 4 + SLOT_SIZE * slot
    if set(stamps) != {"program", "file"} or menu_at(stamps["program"]) != PROGRAM_STAMP_AT \
            or menu_at(stamps["file"]) != FILE_STAMP_AT:
        raise TemplateError(f"{path}: the stamps must be the 18th and 19th menu texts")
    return language, charset, tables


def build(common, language_file, pairs):
    parameters, icons = common
    language, charset, tables = read_language(language_file, pairs)
    image = bytearray(PROMPT_END)

    def put(at, data, end):
        if at + len(data) > end:
            raise TemplateError(f"{language_file}: data at {at} passes {end}")
        image[at:at + len(data)] = bytes(data)

    put(CHARSET_START, charset, PARAMETERS_START)
    put(PARAMETERS_START, parameters, PARAMETERS_END)
    for index, (start, size) in enumerate(PROMPT_PARTS):
        at = PARAMETERS_END + 4 * index
        put(at, [start & 0xFF, start >> 8, size & 0xFF, size >> 8], at + 4)
    put(2556, SHARED_DISPLAY_BYTES, 2558)
    put(2558, [language & 0xFF, language >> 8], CHARSET_END)

    icon_bytes = [byte for _, rows in icons for byte in pack_icon(rows)]
    put(ICONS_START, icon_bytes, MENU_START)
    put(MENU_START, slot_table(tables["menu"]), MESSAGES_START)
    put(MESSAGES_START, slot_table(tables["messages"]), SETTINGS_START)
    for at, pair in SETTINGS_CONSTANTS.items():
        put(at, pair, PROMPT_END)
    return bytes(image[CHARSET_START:CHARSET_END]) + bytes(image[PROMPT_START:PROMPT_END])


def c_array(name, data):
    lines = [f"extern const std::uint8_t {name}[{len(data)}];",
             f"const std::uint8_t {name}[{len(data)}] = {{"]
    for i in range(0, len(data), 24):
        lines.append("    " + ",".join(str(b) for b in data[i:i + 24]) + ",")
    lines.append("};")
    return "\n".join(lines)


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    _, common_path, english_path, german_path, output = argv
    try:
        common = read_common(common_path)
        english = build(common, english_path, {})
        german = build(common, german_path, GERMAN_PAIRS)
    except (OSError, TemplateError) as error:
        sys.stderr.write(f"make_templates: {error}\n")
        return 1
    with open(output, "w", encoding="ascii") as out:
        out.write("// Generated by model/templates/make_templates.py from the template texts.\n")
        out.write("#include <cstdint>\n\nnamespace q5 {\n\n")
        out.write(c_array("kEnglishTemplateBytes", english) + "\n\n")
        out.write(c_array("kGermanTemplateBytes", german) + "\n\n")
        out.write("}  // namespace q5\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
