#!/usr/bin/env python3
"""Writes the seed corpora of the in-memory fuzz targets and of the PostScript target.

    python3 fuzz/make_seeds.py            # rewrite corpus/ledgerline_reply_fuzz, pdf_header_fuzz
    python3 fuzz/make_seeds.py --pstops   # also corpus/ps_document_fuzz, from the test documents
                                          # run through CUPS's own pstops (needs cups-filters)

The raster target's seeds come from the make_raster_seeds program of the build.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def wrapped(json):
    return ('<?xml version="1.0" encoding="utf-8"?><string xmlns="http://schemas.microsoft.com/2003/10/'
            'Serialization/">' + json + "</string>").encode()


def ledgerline_seeds():
    t = "ledgerline_reply_fuzz"
    full = ('{"VersionNumber":"7.1","Policies":{"DriverAccess.Username":"driver-kim",'
            '"DriverAccess.PasswordToken":"tok-3f9a","JE.FullColorPrint":"PV.On","JE.MonoPrint":"ON",'
            '"JE.Scan":"ON","DR.DorEzuvaRestriction":"ON","DR.DuplexRestriction":"ON",'
            '"Credit_accounting":"ON","Credit_minimum":"5","Credit_remaining":"40",'
            '"Quota_accounting":"ON","Disable_Operation_TotalPages":"printandcolor",'
            '"Disable_Operation_Color":"color","UserToken":"u-1"}}')
    write(t, "full-policy", b"\x05" + wrapped(full))
    write(t, "colour-restricted", b"\x0c" + wrapped('{"Policies":{"JE.FullColorPrint":"OFF","JE.MonoPrint":"ON",'
                                                      '"DriverAccess.PasswordToken":"abc"}}'))
    write(t, "duplex-restricted", b"\x1a" + wrapped('{"Policies":{"DR.DuplexRestriction":"ON","JE.MonoPrint":"ON"}}'))
    write(t, "eco-restricted", b"\x61" + wrapped('{"Policies":{"DR.DorEzuvaRestriction":"ON","JE.MonoPrint":"ON"}}'))
    write(t, "no-declaration", b"\x00<string>{\"Policies\":{\"JE.MonoPrint\":\"ON\"}}</string>")
    write(t, "long-token", b"\x03" + wrapped('{"Policies":{"JE.MonoPrint":"ON","DriverAccess.PasswordToken":"'
                                             + "k" * 232 + '"}}'))
    write(t, "token-with-quote", b"\x03" + wrapped('{"Policies":{"JE.MonoPrint":"ON",'
                                                   '"DriverAccess.PasswordToken":"a\\"b\\u0000c"}}'))
    write(t, "html-error", b"\x00<html><head><title>500</title></head><body>error</body></html>")


def pdf_header_seeds():
    t = "pdf_header_fuzz"
    defaults = "PageSize=A4\nMediaType=None\nInputSlot=Auto\nDuplex=None\nColorModel=CMYK\nKCCollate1=None\n"
    write(t, "defaults-only", b"\x00" + defaults.encode() + b"\0\0\0Report")
    write(t, "finishing", b"\x01" + defaults.encode() + b"\0"
          + b"Duplex=DuplexTumble Stpl=Front Pnch=2Hole FldA=Bifold KCBooklet=Left Coll=True number-up=2"
          + b"\0\0Quarterly report")
    write(t, "private-print", b"\x04" + defaults.encode() + b"\0KCCollate1=PrivatePrint JobName=My\\ Report\0"
          + b"KCCollate1=JobStorage\nAccessCode=1234\nCustomAccountID=0042=Sales\nEMailNotification=kim@example.com\n"
          + b"CustomJobName=Budget \xc3\xa9t\xc3\xa9 2026\n\0" + "Résumé".encode())
    write(t, "user-box", b"\x00\0KCCollate1=Custom1\0CustomBox=12\nCustomBoxPassword=pa\"ss\nKCCollate1=Custom1\n"
          + b"UserLoginName=00\nUserLoginPass=zz\n\0Box job")
    write(t, "long-title", b"\x04\0\0\0" + ("\u00e9" * 120).encode())
    write(t, "quotes-and-controls", b"\x02\0JobName=a\\\"b\\\nc KmManagment=Custom.12\\\n34\0"
          + b"CustomJobName=x\"\r\ny\n\0t\x1b%-12345X")


def ps_seeds():
    t = "ps_document_fuzz"
    docs = os.path.join(ROOT, "tests", "fixtures", "docs")
    ppd = os.path.join(ROOT, "tests", "fixtures", "ppd", "norvik-c400-ps.ppd")
    pstops = "/usr/lib/cups/filter/pstops"
    # Option bytes: plain; covers, inserts and duplex; as the account with its configuration file,
    # colour and monochrome adjustment.
    variants = [(b"\x00\x00", "plain"), (b"\x1a\x01", "sheets"), (b"\x25\x1c", "account")]
    for name in sorted(os.listdir(docs)):
        if not name.endswith(".ps"):
            continue
        env = dict(os.environ, PPD=ppd)
        with open(os.path.join(docs, name), "rb") as f:
            out = subprocess.run([pstops, "1", "user", "title", "1", ""], stdin=f, env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
        for prefix, variant in variants:
            write(t, name[:-3] + "-" + variant, prefix + out)


def main(argv):
    ledgerline_seeds()
    pdf_header_seeds()
    if "--pstops" in argv:
        ps_seeds()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
