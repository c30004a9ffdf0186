#!/usr/bin/python3
"""Lists the RT_RCDATA entry names of a resource-only Windows module (PE32+), read
straight from its resource directory, one name a line (with --sizes: name, a tab and the
size of its data in bytes). Independent of the client's code: it checks what the client
wrote into a library."""
import struct
import sys

RT_RCDATA = 10


def resource_entries(data):
    """(name, size in bytes of its first language's data) of every RT_RCDATA entry."""
    (pe,) = struct.unpack_from("<I", data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva, _ = struct.unpack_from("<II", data, directories + 2 * 8)
    table = optional + optional_size
    base = None
    for i in range(sections):
        _, vsize, vaddr, rawsize, rawptr = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if vaddr <= resource_rva < vaddr + max(vsize, rawsize):
            base = rawptr + resource_rva - vaddr
    if base is None:
        return []

    def entries(offset):
        named, ids = struct.unpack_from("<HH", data, base + offset + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", data, base + offset + 16 + 8 * i)
            yield name, target

    def name_of(name):
        if not name & 0x80000000:
            return name
        at = base + (name & 0x7FFFFFFF)
        (length,) = struct.unpack_from("<H", data, at)
        return data[at + 2:at + 2 + 2 * length].decode("utf-16-le")

    def size_of(target):
        """An entry's languages are a directory; the first one's data entry holds the size."""
        if not target & 0x80000000:
            return None
        _, leaf = next(entries(target & 0x7FFFFFFF), (None, 0x80000000))
        return None if leaf & 0x80000000 else struct.unpack_from("<I", data, base + leaf + 4)[0]

    for type_name, type_target in entries(0):
        if name_of(type_name) == RT_RCDATA and type_target & 0x80000000:
            return [(name_of(n), size_of(target)) for n, target in entries(type_target & 0x7FFFFFFF)]
    return []


def resource_names(data):
    return [name for name, _ in resource_entries(data)]


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as f:
        entries = resource_entries(f.read())
    for name, size in entries:
        print(f"{name}\t{size}" if "--sizes" in sys.argv[2:] else name)
